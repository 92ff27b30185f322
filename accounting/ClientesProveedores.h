#pragma once
// The routines that draw no window behind the customer and supplier data
// of a subaccount (page 5 of the chart screen and the customers and
// suppliers screen): another subaccount already holding a tax id, the
// common register of tax ids, the withholding types that call for the
// property data, and the levels of the 1990 chart a subaccount of that
// chart needs.
//
// Values reach the engine bound; engine errors reach the caller as
// ErrorBaseDatos.

#include <QString>
#include <QtGlobal>

#include "accounting/PlanCuentas.h"
#include "data/Condiciones.h"

// Files of the 1990 chart's levels and of the tax types.
constexpr int FicheroGrupos1990 = 1;
constexpr int FicheroSubgrupos1990 = 2;
constexpr int FicheroCuentas1990 = 3;
constexpr int FicheroAuxiliares1990 = 39;
constexpr int FicheroTiposImpuesto = 428;
// Lists of file 428: VAT types 1, withholding types 2.
constexpr int ListaTiposIVA = 1;
constexpr int ListaTiposRetencion = 2;

// The code of another subaccount of Fichero (not Propia) that holds this
// tax id; empty when none does.
QString SubcuentaConNIF(int Fichero, const QString& NIF, const QString& Propia);

// Its condition: the tax id and the subaccount's own code bound.
TCadenaFiltro FiltroNIFSubcuenta(const QString& NIF, const QString& Propia);

// What the common register of tax ids (file 45001) holds for a tax id.
struct TDatosRegistroNIF {
  QString NombreFiscal;
  QString NombreComercial;
  QString Direccion;
  int Postal = 0;
  QString Poblacion;
  QString Provincia;
  QString Telefono;
  QString Pais;
};
// False when there is no common database or the tax id is not in it.
bool LeerDatosNIF(const QString& NIF, TDatosRegistroNIF& Datos);

// The withholding type is a code of list 2 of file 428 whose kind
// (TIPRET) is 2, the letting of a property.
bool RetencionDeInmueble(int TipoRetencion);

// The names of the levels of a 1990-chart code: from files 1, 2 and 3, or
// else from the official chart (907 lists 1, 2 and 3); the auxiliary
// account's from file 39 or empty. Falta names the first missing level
// (1 group, 2 subgroup, 3 account; its message is MensajeNivelNoCreado),
// 0 when all are known.
struct TNivelesNombres1990 {
  QString Grupo;
  QString Subgrupo;
  QString Cuenta;
  QString Auxiliar;
  int Falta = 0;
};
TNivelesNombres1990 NombresNiveles1990(qint64 Grupo, qint64 Subgrupo, qint64 Cuenta, qint64 Auxiliar);

// The levels missing from files 1, 2, 3 (and 39 when Auxiliar is not 0)
// inserted with the names given; a refused write raises, so that the
// save around it rolls back.
void CrearNiveles1990(qint64 Grupo, qint64 Subgrupo, qint64 Cuenta, qint64 Auxiliar,
                      const TNivelesNombres1990& Nombres);

// The subaccount has journal lines of the periods its chart serves: from
// 1 January 2008 for file 415, before it for file 5.
bool SubcuentaConApuntes(int Fichero, const QString& Codigo);
// Its condition on the journal lines (file 7), the code bound.
TCadenaFiltro FiltroApuntesSubcuenta(int Fichero, const QString& Codigo);
