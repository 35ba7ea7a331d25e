/*
 * Writes the term's translation into the field on waking and at each language change, replacing
 * whatever text it holds.
 */
#include "ui/legacy/InputFieldLocalizeSupport.h"

#include "engine/system/Localization.h"
#include "foundation/text/Lang.h"

void InputFieldLocalizeSupport::Awake() {
    engine::Localization::Changed().Connect(*this, [this] { OnLocalize(); });
    OnLocalize();
}

void InputFieldLocalizeSupport::OnLocalize() {
    if (!term_.empty())
        inputField_.SetText(Lang::_L(term_));
}
