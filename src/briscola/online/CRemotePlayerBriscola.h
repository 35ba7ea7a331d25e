#pragma once

#include "briscola/ai/CAIPlayerBriscola.h"

namespace briscola {

/// The player on the other device. It keeps the computer's memory, so that the computer can take over its seat.
class CRemotePlayerBriscola : public CAIPlayerBriscola {
public:
    using CAIPlayerBriscola::CAIPlayerBriscola;
};

} // namespace briscola
