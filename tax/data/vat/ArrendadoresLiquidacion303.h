#pragma once
// The last quarter's additional information of a Modelo 303 from 2014 for
// a company whose every activity is the letting of property (epigraphs
// 861.1 and 861.2): up to six activities with their key, epigraph and
// name, and the year's volumes of issued invoices in boxes 80 to 87.

#include <QList>
#include <QString>
#include <functional>

#include "data/Condiciones.h"
#include "tax/data/vat/LiquidacionIVA303.h"

// One activity of file 49.
struct TActividadEmpresa303 {
  int Tipo = 0;      // TIP
  QString Epigrafe;  // EPI as stored
};

// One slot of the form's activities.
struct TActividad303 {
  QString Texto;     // the epigraph's name
  QString Clave;
  QString Epigrafe;
};

// The name of an epigraph of a kind (system table 918); empty when none.
using TNombreEpigrafe = std::function<QString(int Tipo, const QString& Epigrafe)>;

// The activities in file order into the six slots (the seventh and later
// overwrite the sixth). False, with the slots untouched, when there is no
// activity or one whose epigraph is neither 861.1 nor 861.2.
bool ActividadesArrendador303(const QList<TActividadEmpresa303>& Actividades, const TNombreEpigrafe& Nombre,
                              TActividad303 (&Huecos)[6]);

// One issued invoice of the year as the volumes read it.
struct TFacturaVolumen303 {
  int TipoFactura = 0;  // TIPFAC
  double TotalBase = 0;  // TOTBAS
  bool CriterioCaja = false;  // SUB2 "*"
};

// Boxes 80, 81, 82, 84 and 87 from the invoices (83, 85 and 86 are not
// touched), then box 88.
void VolumenesArrendador303(const QList<TFacturaVolumen303>& Facturas, TCasillas303& Casillas);

// The issued invoices of the year, the second books left out (values bound).
TCadenaFiltro FiltroVolumenesArrendador303(int Ejercicio);

// The whole step from the company's files: the activities of file 49 in
// COD order, the names (system table 918 unless Nombre is given) and the
// year's issued invoices of file 6 (one ordered query, the second books
// left out). False, with nothing touched, when the company is not only a
// lessor. Engine errors reach the caller.
bool InformacionArrendadores303(int Ejercicio, TCasillas303& Casillas, TActividad303 (&Huecos)[6],
                                const TNombreEpigrafe& Nombre = {});
// The name from system table 918.
QString NombreEpigrafe918(int Tipo, const QString& Epigrafe);
