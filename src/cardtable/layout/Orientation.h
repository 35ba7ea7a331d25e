#pragma once

/// How a table is laid out.
enum class ORIENTATION { LANDSCAPE, PORTRAIT, LANDSCAPE_RIGHT, LANDSCAPE_LEFT };

/// How the device is held.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
