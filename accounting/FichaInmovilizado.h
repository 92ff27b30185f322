#pragma once
// The printed asset card: one card of file 55 with its depreciation
// charged (file 56), its forecast (file 157) and its free and fiscal
// depreciation (file 57), filled into the report "FichaInmovilizado"
// (pages "Pagina1" and "Pagina2") and shown as a PDF in the viewer.
//
// Page 1 holds the card's data, the analytic box, the first 52 charged
// lines, 26 forecast lines and 26 free and fiscal lines; page 2, printed
// only when the card has more than 52 charged lines, lines 53 to 104.
// Lines beyond 104 are not printed.

#include <QList>
#include <QPair>
#include <QString>

struct TCargoFicha {
  QString Periodo;  // PER
  int Mes = 0;      // MES
  double Importe = 0.0;
  QString Serie;    // SER
  qlonglong Documento = 0;
};

struct TAnoFicha {
  int Ano = 0;      // ANO of file 157, EJE of file 57
  double Importe = 0.0;  // IMP
  double Fiscal = 0.0;   // AMOFIS (file 57)
};

struct TDatosFichaInmovilizado {
  int Codigo = 0;
  QString Nombre;
  QString Subcuenta;  // CUEIN2
  QString Proveedor;
  QString NombreProveedor;
  int FechaCompra = 0;
  double Precio = 0.0;
  QString Factura;
  double ValorResidual = 0.0;
  double ValorSuelo = 0.0;
  QString Tipo;           // text of TIP in option table 24
  QString Metodo;         // text of TIPAMO in table 4
  QString Periodicidad;   // text of PERAMO in table 14
  double Porcentaje = 0.0;
  QString CuentaAmortizacion;
  QString NombreCuentaAmortizacion;
  QString CuentaDotacion;
  QString NombreCuentaDotacion;
  double Acumulada = 0.0;  // AMOACU
  double Restante = 0.0;   // RES
  double Fiscal = 0.0;     // AMOFIS
  int FechaBaja = 0;
  double ImporteVenta = 0.0;  // PREVEN
  QString FacturaVenta;
  QString Observaciones;
  QString GrupoExplotacion;
  QString NombreGrupo;     // file 443
  int SubgrupoExplotacion = 0;
  QString NombreSubgrupo;  // file 447
  QString TablaReparto;
  QString NombreTabla;     // file 26
  QList<TCargoFicha> Cargos;     // file 56, order COD, CLA
  QList<TAnoFicha> Prevision;    // file 157, order COD, ANO
  QList<TAnoFicha> Libres;       // file 57, order COD, EJE
};

// Most charged lines a page prints, and the forecast and free lines.
constexpr int kCargosPaginaFicha = 52;
constexpr int kLineasAnoFicha = 26;

// The card Codigo with its lines and the names it refers to (subaccounts
// in FicheroSubcuentas); false when the card is not on file. Errors of
// the data reach the caller.
bool LeerDatosFichaInmovilizado(int Codigo, int FicheroSubcuentas, TDatosFichaInmovilizado& Datos);

// "2015" for an annual line, "2015/3" for month or quarter 3.
QString TextoEjercicioFicha(const TCargoFicha& Cargo);
// "AUT.7"; the series alone without a document; empty without both.
QString TextoDocumentoFicha(const TCargoFicha& Cargo);
// True when the card has no exploitation group, subgroup or table.
bool SinAnaliticaFicha(const TDatosFichaInmovilizado& Datos);

// The items of page 1 (Pagina 1) or page 2 (Pagina 2) and their texts, in
// the order they are filled; an item left blank is not listed.
QList<QPair<QString, QString>> EtiquetasFichaInmovilizado(const TDatosFichaInmovilizado& Datos, int Pagina);
// The pages printed: "Pagina1", or "Pagina1,Pagina2" with more than 52
// charged lines.
QString PaginasFichaInmovilizado(const TDatosFichaInmovilizado& Datos);

// The report opened and its pages filled, left current for the output;
// false when the report could not be opened.
bool PrepararFichaInmovilizado(const TDatosFichaInmovilizado& Datos);
// The card read, filled and shown as a PDF. A card not on file prints
// nothing; an error of the data is shown.
void ImprimirFichaInmovilizado(int Codigo, int FicheroSubcuentas);
