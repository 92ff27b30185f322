#include "ledger/invoices/P08H.h"

TF08H::TF08H(QWidget* Parent) : TPantallaFacturas(LadoFacturasRecibidas(), Parent) {}
