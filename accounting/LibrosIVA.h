#pragma once
// The VAT book's engine: the selection of the invoices of the issued or
// received book (file 6) and of their cash-criterion collections and
// payments (file 76) as typed conditions, the group tables and heading
// lines, the renumbering of the register numbers, and the classic working
// table (file 40): one row per VAT slot of each invoice, the quarter
// blocks and the period summary by kind of operation and rate.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "data/Condiciones.h"

class TAplicacion;
class TDataSet;
struct TResultadoSQL;

// What the VAT book selects: TipoFacturas 1 issued, 2 received; Ordenacion
// 1 date, 2 series-document, 3 invoice number, 4 register number, 5 real
// invoice date; Doble 0/1 the ordinary entries, 2 both sets, 3 the second.
struct TSeleccionLibroIVA {
  int TipoFacturas = 1;
  int Grupo = 0;
  int Ordenacion = 1;
  int FechaInicial = 0;
  int FechaFinal = 0;
  QString Serie;
  int Actividad = 0;
  QString Subcuenta;
  QString CIF;
  int Doble = 1;
};

// The conditions of a group of invoices on file 6, with the columns named
// Asitip and Tipfac (the file's own, or their joined names from file 76).
QList<TCondicion> CondicionesGrupoFacturas(int TipoFacturas, int Grupo, const QString& Asitip = QStringLiteral("ASITIP"),
                                           const QString& Tipfac = QStringLiteral("TIPFAC"));
// The heading line of a group; empty for none.
QString TituloGrupoFacturas(int TipoFacturas, int Grupo);

// The invoices of the selection (file 6).
TCadenaFiltro CondicionAsientos(const TSeleccionLibroIVA& Seleccion);
// The collections and payments of cash-criterion invoices of the same
// selection, dated in the range (file 76, the invoice's columns joined).
TCadenaFiltro CondicionCobPag(const TSeleccionLibroIVA& Seleccion);
// HayRecargo's conditions: the selection with a surcharge base on a slot.
TCadenaFiltro CondicionRecargo(const TSeleccionLibroIVA& Seleccion);

// Heading line 2 (the entry set, the real invoice date) and line 4 of the
// received book (the period's pro-rata percentages).
QString LineaDobleLibroIVA(int Doble, int Ordenacion);
QString LineaProrrata(double Prorrata, double ProrrataFinal);

// The quarter 1 to 4 of a yyyymmdd date.
int TrimestreFecha(int Fecha);

// ---- Renumbering ----

// Numbers ORDEMI (issued book: the issued invoices and the received ones of
// TIPFAC 2, 7 and 8) or ORDREC (received book) 1, 2, 3 ... in
// "EJE,FEC,SER,COD" order over the normal entries dated in the range, in
// one transaction. Progreso is told each invoice's line before it is
// numbered and a true answer stops there: what was numbered stays. The
// count numbered.
int RenumerarExpedidas(int FechaInicial, int FechaFinal, const std::function<bool(const QString& Texto)>& Progreso);
int RenumerarRecibidas(int FechaInicial, int FechaFinal, const std::function<bool(const QString& Texto)>& Progreso);

// ---- Classic working table ----

// What both VAT books take of an invoice of file 6: the party's name and
// NIF, the invoice number, the four VAT slots, the withholding quota, the
// total, the kind, the prorrata mark and the amounts of IMP and IMP2.
struct TDatosFacturaIVA {
  QString Nombre;   // NOMCLI
  QString CIF;      // CIFCLI
  QString Factura;  // FAC
  double Base[4] = {0, 0, 0, 0};
  double PorcentajeIVA[4] = {0, 0, 0, 0};
  double CuotaIVA[4] = {0, 0, 0, 0};
  double BaseRecargo[4] = {0, 0, 0, 0};
  double PorcentajeRecargo[4] = {0, 0, 0, 0};
  double CuotaRecargo[4] = {0, 0, 0, 0};
  double CuotaRetencion = 0;  // CUORET
  double TotalFactura = 0;    // TOTFAC
  int TipoFactura = 0;        // TIPFAC
  QString Prorrata;           // PROIVA
  double Suplidos = 0;        // IMP
  double Deducible = 0;       // IMP2
};

// One invoice as the classic fill reads it.
struct TFacturaLibroIVA : TDatosFacturaIVA {
  QString Serie;
  int Codigo = 0;
  int Fecha = 0;
  int FechaFactura = 0;
  int TipoAsiento = 0;
  int OrdenEmitidas = 0;
  int OrdenRecibidas = 0;
  QString Cliente;
};

// The invoices of the filter in the order of Ordenacion, in one query.
// Engine errors reach the caller.
QList<TFacturaLibroIVA> LeerFacturasLibroIVA(const TCadenaFiltro& Filtro, int Ordenacion, int TipoFacturas);
// The four VAT slots of an invoice row of file 6 (BIVA1 to CREC4): base,
// rate and quota of the VAT and of the equivalence surcharge; a column the
// row lacks reads 0.
void LeerCasillasIVA(TDataSet* Fila, double (&Base)[4], double (&PorcentajeIVA)[4], double (&CuotaIVA)[4],
                     double (&BaseRecargo)[4], double (&PorcentajeRecargo)[4], double (&CuotaRecargo)[4]);

// The places of the slot columns BIVA1 to CREC4 in rows read with
// LeerConsultaFilas (each name followed by Sufijo, as the columns joined
// from another file are named), and the same slots read from such a row
// (a column the rows lack reads 0).
struct TColumnasCasillasIVA {
  int Base[4], PorcentajeIVA[4], CuotaIVA[4], BaseRecargo[4], PorcentajeRecargo[4], CuotaRecargo[4];
  explicit TColumnasCasillasIVA(const TResultadoSQL& Filas, const QString& Sufijo = QString());
};
void LeerCasillasIVA(const QVariantList& Fila, const TColumnasCasillasIVA& Columnas, double (&Base)[4],
                     double (&PorcentajeIVA)[4], double (&CuotaIVA)[4], double (&BaseRecargo)[4],
                     double (&PorcentajeRecargo)[4], double (&CuotaRecargo)[4]);

// The columns of TDatosFacturaIVA in rows read with LeerConsultaFilas
// (each name followed by Sufijo), found once for the whole read, and those
// data read from one such row: texts trimmed, a column the rows lack
// reading empty or 0.
class TLectorFacturaIVA {
 public:
  explicit TLectorFacturaIVA(const TResultadoSQL& Filas, const QString& Sufijo = QString());
  void Leer(const QVariantList& Fila, TDatosFacturaIVA& Datos) const;

 private:
  TColumnasCasillasIVA casillas_;
  int nomcli_, cifcli_, fac_, cuoret_, totfac_, tipfac_, proiva_, imp_, imp2_;
};

// The choices of the fill.
struct TOpcionesLibroIVA {
  int TipoFacturas = 1;
  int Ordenacion = 1;
  bool ImprimirNumero = true;
  bool TotalesPorTrimestre = false;
  bool NoResumen = false;
  bool SoloResumen = false;
};

// One row of file 40 (TIP 1, ORD the row number). A column not written is
// null; a blank row writes only CTEPRO, empty.
struct TFilaLibroIVA {
  int Orden = 0;
  QVariant Numero, Documento, Fecha, TipoFactura, Cuenta, Nombre, CIF, Factura;
  QVariant Base, PorcentajeIVA, CuotaIVA, BaseRecargo, PorcentajeRecargo, CuotaRecargo, Total;
};

// The kind of an invoice (1 to 14; 15 for a TIPFAC outside 0 to 11), its
// code and its summary title.
int ClaseFacturaIVA(int TipoFactura, int TipoAsiento, int TipoFacturas);
QString CodigoClaseIVA(int Clase);
QString TituloClaseIVA(int Clase);

// The rows of file 40 for the invoices in order. Progreso is told each
// invoice's line ("SER.COD. dd/mm/yyyy"); a true answer sets Cortado and
// leaves that invoice and the rest out, and the end blocks are still made.
QList<TFilaLibroIVA> ProcesarLibroIVA(const QList<TFacturaLibroIVA>& Facturas, const TOpcionesLibroIVA& Opciones,
                                      const std::function<bool(const QString& Texto)>& Progreso, bool& Cortado);

// The values of a row in the order of file 40's columns (TIP, ORD, NUM,
// DOC, FEC, TIPFAC, CTA, CTEPRO, CIF, FAC, BAS, PORIVA, CUOIVA, BASREC,
// PORREC, CUOREC, TOT).
QVariantList ValoresFilaLibroIVA(const TFilaLibroIVA& Fila);
// Writes the rows into working file 40 in one transaction.
void GrabarLibroIVA(TAplicacion& Aplicacion, const QList<TFilaLibroIVA>& Filas);

// The columns of the listings of file 40: 1 with the surcharge columns
// (landscape), 2 without them (portrait), 3 the spreadsheet's (landscape).
QStringList DisenoListadoLibroIVA(int Informe);
