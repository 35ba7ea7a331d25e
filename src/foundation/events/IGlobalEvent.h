#pragma once

/// The base of every bus event. An event is a struct that derives from this one *virtually* and whose virtual
/// functions are its handlers; a class answers the event by deriving publicly from the struct.
struct IGlobalEvent {
    /// Ends every subscription of this object.
    virtual ~IGlobalEvent();
};
