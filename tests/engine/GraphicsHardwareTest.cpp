/*
 * Checks the detection of usable graphics hardware against imitation system folders, built afresh
 * for each machine in a table.
 */
#include "engine/qt/QtApplication.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Device {
    // The name of both the folder in the device class and the file under dev/dri.
    std::string node;
    /// Empty for none.
    std::string driver;
    // False lists the device in the class folder but leaves out its file under dev/dri.
    bool hasNode = true;
};

struct Machine {
    const char* what;
    std::vector<Device> devices;
    bool vendorDevice;
    bool drawsInHardware;
};

TEST(GraphicsHardware, OnlyARenderNodeWhoseDriverDrawsCounts) {
    const Machine machines[] = {
        {"no graphics devices at all", {}, false, false},
        {"a display without a render node", {{"card0", "simpledrm"}}, false, false},
        {"a render node that only shares buffers", {{"renderD128", "vgem"}}, false, false},
        {"a render node the system lists but does not offer", {{"renderD128", "i915", false}}, false, false},
        {"a render node without a driver", {{"renderD128", ""}}, false, false},
        {"a card beside a virtual display", {{"renderD128", "vkms"}, {"renderD129", "amdgpu"}}, false, true},
        {"a card of the vendor's own driver", {}, true, true},
    };
    for (const Machine& machine : machines) {
        const TemporaryFolder root;
        const fs::path deviceClass = root.Path() / "class";
        const fs::path nodes = root.Path() / "dev" / "dri";
        fs::create_directories(deviceClass);
        fs::create_directories(nodes);
        for (const Device& device : machine.devices) {
            fs::create_directories(deviceClass / device.node / "device");
            // The link's target does not exist below the temporary folder, so the driver can be
            // known only by the last part of the link, such as "amdgpu".
            if (!device.driver.empty())
                fs::create_symlink("../../../bus/drivers/" + device.driver,
                                   deviceClass / device.node / "device" / "driver");
            if (device.hasNode)
                std::ofstream(nodes / device.node);
        }
        // This file lies beside the dri folder, not in it, so it has to be found from the parent
        // of the nodes path.
        if (machine.vendorDevice)
            std::ofstream(root.Path() / "dev" / "nvidia0");
        EXPECT_EQ(engine::HasGraphicsHardware(deviceClass, nodes), machine.drawsInHardware) << machine.what;
    }
}

} // namespace
