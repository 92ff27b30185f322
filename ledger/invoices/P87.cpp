/*
 * Opens the shared advance screen with the received side's settings.
 */
#include "ledger/invoices/P87.h"

TF87::TF87(QWidget* Parent) : TPantallaAnticipos(LadoAnticiposRecibidos(), Parent) {}
