#pragma once
// The open company's global records as a whole: emptied when another
// company is about to open, and loaded from the new company's files once it
// is open.

// Every global record of a company back to its initial state: the
// parameters, the identity for the returns, the accounting parameters, the
// periods read, the VAT subaccounts and the family's company record.
void ReiniciarRegistrosEmpresa();

// The loading of the open company: its parameters (with the VAT and
// withholding tables), an empty cache of periods, the VAT rates in force
// today written to the VAT types, and the identity for the returns marked to
// be read again when first needed. False when the parameters could not be
// read (what could be read stays).
bool CargarRegistrosEmpresa();
