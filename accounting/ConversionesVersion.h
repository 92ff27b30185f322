#pragma once
// The one-time conversions that bring an open company's data up to this
// program's version. Each one runs at most once per company: when it has
// finished, file 12 gets the marker record 500 + N with the date in DIG,
// read back at every opening into VersionesHechas. Each conversion writes
// in one transaction on the company's database, so that an engine error
// (or a killed process) leaves the company as it was, without the marker,
// and the conversion runs again at the next opening.

#include <QString>
#include <functional>

struct TDatosPrincipal;
class TAplicacion;

// The receipts program's company record 1 of file 5091 (conversion 8):
// its CONSER, CSUP and CTASUP; false when the program or the record is not
// found.
using TLeerEnlaceRecibos = std::function<bool(QString& Conser, QString& Csup, QString& Ctasup)>;

// Sets VersionesHechas from file 12's records 501 to 549.
void LeerVersionesHechas(TDatosPrincipal& Datos);

// Reads the markers, then runs the conversions 5, 6, 7, 8, 9, 10, 11, 13,
// 14, and 15 when VersionPrograma is above 15299. Raises the engine's error
// with MensajeProceso naming the conversion.
void ProcesosVersiones(TAplicacion& Aplicacion, TDatosPrincipal& Datos,
                       const TLeerEnlaceRecibos& LeerEnlaceRecibos = {});

// One conversion by number, inside its frame (nothing when marked done).
void ConvertirVersion(TAplicacion& Aplicacion, TDatosPrincipal& Datos, int Numero,
                      const TLeerEnlaceRecibos& LeerEnlaceRecibos = {});

// The free analytic group code from Inicial ("XXX"): while Existe says it
// is taken, the third character becomes the next one.
QString GrupoAnaliticaLibre(const std::function<bool(const QString&)>& Existe,
                            const QString& Inicial = QStringLiteral("XXX"));
