/*
 * Opens the shared advance screen with the issued side's settings.
 */
#include "ledger/invoices/P86.h"

TF86::TF86(QWidget* Parent) : TPantallaAnticipos(LadoAnticiposEmitidos(), Parent) {}
