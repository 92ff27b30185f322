#pragma once
// How many messages, help windows and questions the message routines have
// shown so far: a move of the focus that follows one was explained to the
// user.

int MensajesMostrados();
// Of them, the warnings alone (no help window, no question).
int AvisosMostrados();
