pragma Singleton
import QtQuick
import Engine

// Texts for bindings that need more than a Label's key. They follow the language.
QtObject {
    readonly property string language: Host.language

    function text(key: string): string {
        return key ? Host.text(key, language) : ""
    }

    // 12500 as "12,500" in English and "12.500" in Italian and Spanish.
    function number(value: real): string {
        return Host.number(value, language)
    }
}
