// The program's start-up, shared by main() and the tests that start the program.
#pragma once

// Checks the embedded tables, creates the four windows in order and runs the message loop until
// the main window closes. A failure on the way is shown in the exception box and ends the run;
// returns the program's exit code (non-zero after such a failure). Needs a QApplication.
int RunTavrine();
