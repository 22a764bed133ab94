#pragma once

// The runner moved to support/ so that the window tests share it; this stays for the tests that
// other branches write against the old place. New tests include "support/GameRun.h".
#include "support/GameRun.h"
