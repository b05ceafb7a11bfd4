// The device facts the game asks for, written down (a recording, a problem report) and read back
// into a device that answers the same.
#pragma once

#include <string>

#include "engine/Json.h"

namespace Oxbeam {

class DeviceInfo;
class TestDeviceInfo;

keel::Json DescribeDevice(const DeviceInfo& device);
// Fills device with the facts; false with the reason when a fact is missing or of a wrong kind.
bool ReadDevice(const keel::Json& facts, TestDeviceInfo* device, std::string* why);

}  // namespace Oxbeam
