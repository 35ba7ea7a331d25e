#pragma once

#include "engine/views/Widget.h"

/// What a `GenericPopup` shows. An empty title or caption hides that element.
struct PopupModel {
    std::string Title;
    std::string Body;
    std::string Accept;
    std::string Decline;
    bool ShowBackground = true;
    bool Animate = true;
    /// The texts are keys.
    bool Localize = true;
    /// An empty callback leaves the button its earlier one.
    engine::Action OnAccept;
    engine::Action OnDecline;
};

/// A single popup that is refilled for each use. Its buttons do not close it: their callbacks call `Close`.
class GenericPopup : public engine::Widget {
public:
    GenericPopup();

    /// The last one that woke; null when it is gone.
    static GenericPopup* Instance() { return instance_.Get(); }
    static std::string GetKey(const std::string& key, bool localize);

    void OpenAccept(std::string body, std::string accept, std::string title, bool showBackground, bool animate,
                    bool localize, engine::Action onAccept);
    void OpenDecline(std::string body, std::string decline, std::string title, bool showBackground, bool animate,
                     bool localize, engine::Action onDecline);
    void Open(std::string body, std::string decline, std::string accept, std::string title, bool showBackground,
              bool animate, bool localize, engine::Action onDecline, engine::Action onAccept);
    void Open(const PopupModel& model);
    void Close(bool animate, engine::Action onComplete = {});

    // For developers: each layout, with sample texts.
    void TestOpenAccept(bool showBackground, bool animate) { TestOpen(kAccept, showBackground, animate); }
    void TestOpenDecline(bool showBackground, bool animate) { TestOpen(kDecline, showBackground, animate); }
    void TestOpenAcceptDecline(bool showBackground, bool animate);
    void TestOpenAcceptWithTitle(bool showBackground, bool animate);
    void TestOpenDeclineWithTitle(bool showBackground, bool animate);
    void TestOpenAcceptDeclineWithTitle(bool showBackground, bool animate);
    void TestClose(bool animate) { Close(animate); }

protected:
    void Awake() override;

private:
    static constexpr unsigned kAccept = 1;
    static constexpr unsigned kDecline = 2;
    static constexpr unsigned kTitle = 4;

    void FillButton(const char* name, const std::string& text, bool localize, const engine::Action& callback);
    void SetButtonsInteractable(bool interactable) const;
    void Grow(float from, float to, bool animate, engine::Ease ease, engine::Action done);
    void TestOpen(unsigned elements, bool showBackground, bool animate);

    static inline engine::Weak<GenericPopup> instance_;

    engine::Task growing_;
};
