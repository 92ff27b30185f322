#include "ledger/invoices/P07H.h"

TF07H::TF07H(QWidget* Parent) : TPantallaFacturas(LadoFacturasEmitidas(), Parent) {}
