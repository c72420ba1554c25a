#pragma once

// The prepared games that play weeks with the assistant's lineups are to
// have the manager still at his club when they are loaded: a season of them
// may cost him his job.

// Puts the club's committee fully behind him, with fans enough for a job
// that is safe, and a contract that runs into the next season; nothing
// without a club.
void KeepManagerInJob();
