#pragma once
// The identification of a corporate-tax return, filled from the company's
// current data on every read or calculation (never from the stored boxes):
// the page headings, page 1 (period and its kind, characteristics,
// accounts format, staff, signatory, representatives, place and date of
// signature), page 2 (administrators, participations, partners), the annex
// tables of pages 18 to 20 and the heading of the income or refund page.
// It sets the state's ExisteCierre, TipodePlan, FechaInicial and
// LimiteTipo for the steps that follow. A box is written only when there is
// a value for it; a missing record or column reads as 0 or empty. Every
// query value is bound.

#include <QString>

class TClientDataSet;
struct TContextoImpuesto200;
struct TParametrosActual;

// The activity code of page 1's "Código CNAE" (screen, draft and file):
// the company's CNAEDeclaracion (the CNAE-2009 code, the 1993 one only in
// its absence).
QString CNAEImpuesto200(const TParametrosActual& Parametros);
// True when the activity gives neither code: the file's "Código CNAE"
// would be 0.
bool SinCNAEImpuesto200(const TParametrosActual& Parametros);

// The lists of page 2 of year Ano's return, in key order (to be owned by a
// TConsultaAbierta): the administrators in office at the return's cut-off
// (25 July of the next year; NIF, PERJUR, ADMNOR, NOMCOM, PROPAI, file 33),
// the participations in other entities held at the year's end (NIF, NOM,
// PRO, NOMIN, POR, VALLIB, INGDIV, CORA to CORD, CAP, RESER, OTR, RESUL,
// file 130) and the partners at the year's end (NIF, REPMEN, PERJUR,
// NOMCOM, PROPAI, SOCNOM, SOCPOR, file 33).
TClientDataSet* AdministradoresImpuesto200(int Ano);
TClientDataSet* ParticipacionesImpuesto200(int Ano);
TClientDataSet* SociosImpuesto200(int Ano);

void LeerDatosIdentificacion(TContextoImpuesto200& Contexto);

// The name of a province code in table 920 (type 5) and of a country code
// in table 912 (exact PAIFIS); empty for a blank code or one not there.
QString NombreProvincia200(const QString& Codigo);
QString NombrePais200(const QString& Codigo);

// Its parts, in the order it runs them.
void LeerAdministradoresSociosParticipaciones200(TContextoImpuesto200& Contexto);
void LeerTablasAnexos200(TContextoImpuesto200& Contexto);
