#pragma once
// Starting the companion programs that ship beside grosiwo.

#include "common/messages.h"

namespace budget::ui {

// Starts the meter register "verozize" from the folder of this executable,
// with no arguments and without waiting for it; a program that cannot be
// started is reported.
void startMeterRegister(common::MessageDialogs& messages);

}  // namespace budget::ui
