#pragma once

#include "foundation/catalogues/CatalogueEntries.h"
#include "ui/ItemComponent.h"

class FrameScreen;

/// One tile of the frame grid. A frame that has not been awarded is locked: it hides its name and cannot be chosen.
class FrameList : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "screens/profile/FrameList.qml";

    FrameList(engine::Item tile, FrameScreen& screen);

    void SetupFrame(const ListItemType& frame, bool selected);
    void SelectItem() const;

protected:
    void Awake() override;

private:
    bool IsLocked() const { return frame_.status == ListItemType::kNotAwarded; }

    engine::Weak<FrameScreen> currentScreen_;
    ListItemType frame_;
};
