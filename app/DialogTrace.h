#pragma once

#include <ostream>

class ModalDialog;

// The words of the trace (SurfaceTrace.h) that follow the dialog that runs:
// the skill levels dialog's points and options, the coaching skill dialog's
// card and use, the player card's player, the value entry's value and
// buttons, the credits dialog's list, the job offers' rows, the career dialog (CareerDialogTrace.h),
// the season honours' cards, the property dialog, the hospital, the
// game options' pictures and "speed" slider, the nation information's
// lists, the sound options, the world editor, the club editor and the
// player editor's height line, the nation editor's buttons and leagues;
// each "-" while its dialog does not run.
// Each writer says its words.
void WriteDialogWords(std::ostream& out, const ModalDialog* shown);
