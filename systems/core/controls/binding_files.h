// The controllers' binding files: one per controller in the configuration
// folder, named by the controller's instance GUID, holding a signed 32-bit
// record count and then that many 24-byte records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/types.h"
#include "systems/core/controls/input_records.h"

// "6f1d2b61-d5a0-11cf-bfc7-444553540000.kpdx": lowercase hexadecimal, no braces.
std::string BindingFileName(const platform::Guid& instanceGuid);

struct BindingFileResult {
    bool hasFile = false;  // the count is above 0: the controller is polled
    int applied = 0;       // records that set a binding
};

// A record binds a command when its command is 1 to 29 and every index it
// holds is in range: a button binding's buttons 1 to 128 (the second one 0
// for none), a hat binding's hat 1 to 4, an axis code 0 to 7. An axis
// binding's button fields are not looked at.
bool BindingRecordInRange(const BindingFileRecord& record);

// Applies the file's records to the bindings as controller `controller`'s:
// each record in range replaces the binding of its command, so a later
// record, and a later controller's file, wins. Reading stops at the end of
// the bytes: a record cut short is dropped. A count of 0 or below reads
// nothing.
BindingFileResult ApplyBindingFile(const std::uint8_t* bytes, std::size_t size, std::uint16_t controller,
                                   InputBinding (&bindings)[kBoundCommands]);
