#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

/// Keeps a key's text in an input field, in the current language.
class InputFieldLocalizeSupport : public engine::Component {
public:
    /// An empty term leaves the field alone.
    InputFieldLocalizeSupport(engine::Field inputField, std::string term)
        : inputField_(std::move(inputField)), term_(std::move(term)) {}

    void OnLocalize();

protected:
    void Awake() override;

private:
    engine::Field inputField_;
    std::string term_;
};
