#pragma once
// Payment documents of the payment due dates (file 27): promissory notes,
// receipts, cheques and letters. The selection of the issue run in one
// query, the layout each document kind and company model gives, the values
// every layout draws from (built afresh for each due date, so no document
// ever shows a value of the one before), and the run itself: one document
// per due date, marked LIS "*" once it was produced.
//
// The layouts live in DocumentosPagoTexto (matrix printer) and
// DocumentosPagoFormas (page forms and report definitions); the run reaches
// them through TSalidaDocumentos, so tests can watch what is produced.

#include <QList>
#include <QString>
#include <functional>

#include "data/Condiciones.h"

// What the issue screen asks for.
struct TSeleccionDocumentos {
  int Documento = 0;  // TIP of the due-date type (file 28)
  int Situacion = 1;  // 1 all, 2 validated and not listed, 3 validated and listed
  QString Periodo;
  QString SerieDocumentos;
  qint64 DocumentoInicial = 0;
  qint64 DocumentoFinal = 0;
  QString SerieVencimientos;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int TipoVencimientos = 1;  // 1 all, 2 grouped only, 3 not grouped only
  QString Tipo;              // TIPVEN
  int FecIniValidacion = 0;
  int FecFinValidacion = 0;
};

// The conditions of the selection on file 27, values bound.
TCadenaFiltro FiltroEmisionDocumentos(const TSeleccionDocumentos& Seleccion);

// A due date of the selection.
struct TVencimientoDocumento {
  QString Ejercicio;
  QString Serie;
  qint64 Documento = 0;
  int Numero = 0;
  int Vencimiento = 0;
  double Importe = 0.0;
  int Fecha = 0;
  QString Factura;
  QString Concepto;
  QString Cuenta;       // CLIPRO
  QString CobroPago;    // COBPAG
  int TipoDocumento = 0;  // TIP of its type, 0 without one
  int Moneda = 0;         // MON of its period
};

// The due dates of the selection, ordered by VEN, EJE, SER, DOC, NUM, with
// their type's kind and their period's currency, in one query.
QList<TVencimientoDocumento> LeerVencimientosDocumentos(const TSeleccionDocumentos& Seleccion);

// True for the series of the grouping documents ("33333", "44444").
bool SerieAgrupacion(const QString& Serie);

// The layouts.
enum class TFormaDocumento {
  Ninguna,
  TF60A, TF60B, TF60C, TF60D, TF60E,   // page forms
  Texto,                                // matrix-printer layout of Modelo
  Pagare8, Pagare9, Pagare11, PagareTolsen, Cheque1, CartaMoriel  // report definitions
};

// Where the party and the bank of a layout come from.
enum class TOrigenCuenta {
  Cabecera,                // the entry header (CLIPRO, CTAVEN)
  Vencimiento,             // the due date (CLIPRO, COBPAG)
  VencimientoSiAgrupacion  // the due date for a grouping document, else the header
};

// One layout with what it reads.
struct TPlanDocumento {
  TFormaDocumento Forma = TFormaDocumento::Ninguna;
  int ModeloTexto = 0;  // the text layout (Forma Texto)
  TOrigenCuenta Parte = TOrigenCuenta::Cabecera;
  TOrigenCuenta Banco = TOrigenCuenta::Cabecera;
  // The subaccount file of the layouts that list a group's invoices: a
  // grouping document by the year of its own FEC, a year 0 file 415.
  bool VarianteAgrupacion = false;
  int Miembros = 0;  // member invoices listed (0, 10 or 12)
};

// The layouts that print a due date of kind Documento under the company's
// models (file 12 record 1): none when the kind or model prints nothing,
// two for the letters of models 30 to 32 (the letter, then its note).
QList<TPlanDocumento> PlanesDocumento(int Documento, int ModeloRecibo, int ModeloPagare);
// The plan of one layout with its sources of party and bank.
TPlanDocumento PlanForma(TFormaDocumento Forma, int ModeloTexto = 0);

// A subaccount as the documents show it; empty when not found.
struct TCuentaDocumento {
  bool Encontrada = false;
  QString Codigo;  // the code sought, found or not
  QString Nombre;
  QString Direccion;
  int Postal = 0;
  QString Poblacion;  // POB
  QString Provincia;
  // Bank columns.
  QString NombreEntidad;
  QString NombreSucursal;
  int Entidad = 0;
  int Sucursal = 0;
  int DC = 0;
  double CuentaBanco = 0;
  QString CCC;

  // POS as five digits + " " + POB; POB alone when POS is 0 and SoloSinPostal.
  QString LineaPoblacion(bool SoloSinPostal = false) const;
  // POS as five digits + " - " + POB (POB alone when POS is 0 and SoloSinPostal).
  QString LineaPoblacionBanco(bool SoloSinPostal = false) const;
  QString TextoEntidad() const;   // four digits, empty when not found
  QString TextoSucursal() const;  // four digits
  QString TextoDC() const;        // two digits
  QString TextoCuenta() const;    // ten digits
  QString IBAN() const;           // CCC as IBAN in groups of four; empty without CCC
};

// A subaccount of file Fichero of the current company; not Encontrada
// (its Codigo kept) when the file does not hold it.
TCuentaDocumento LeerCuentaDocumento(int Fichero, const QString& Codigo);

// A member invoice of a grouping document.
struct TFacturaMiembro {
  QString Factura;       // FAC of its entry header
  QString FechaFactura;  // dd/mm/yyyy
  double Total = 0.0;    // TOTFAC of its entry header
  double Importe = 0.0;  // IMP of the member due date
  int Vencimiento = 0;   // VEN of the member due date
  bool Anterior = false; // its header came from the previous company database
  bool Cabecera = false; // its entry header was found
};

// The values of one document.
struct TValoresDocumento {
  TVencimientoDocumento Vencimiento;
  bool Agrupacion = false;
  bool Pesetas = false;  // the document's currency (the period's MON 1)
  bool AplicacionPesetas = false;
  // Entry header (file 6); empty when not found.
  bool Cabecera = false;
  QString Factura;
  QString FechaFactura;  // FECFAC or FEC, dd/mm/yyyy
  double TotalFactura = 0.0;
  int FechaAsiento = 0;
  QString NombreCliente;  // NOMCLI
  // Issue date.
  int Dia = 0, Mes = 0, Ano = 0;
  int FechaEmision = 0;
  QString FechaEmisionLetra;  // "5 de Marzo de 2014"
  QString NumeroDocumento;    // SER.DOC.NUM
  QString ImporteTexto;       // formatted IMP
  QString TotalFacturaTexto;  // formatted TOTFAC
  TCuentaDocumento Parte;
  TCuentaDocumento Banco;
  int FicheroSubcuentas = 0;
  // Company.
  QString Empresa, DireccionEmpresa, PoblacionEmpresa, ProvinciaEmpresa, TelefonoEmpresa, FaxEmpresa;
  int PostalEmpresa = 0;
  QList<TFacturaMiembro> Miembros;
  // Model 11: the place of the note on its page of three (1 to 3).
  int NotaPagina = 0;

  // "D de <Mes> de AAAA" of a yyyymmdd date.
  static QString FechaLetra(int Dia, int Mes, int Ano, bool Mayusculas = false);
  QString VencimientoLetra() const;
  // The amount in words, upper case, the currency's forms, with the currency
  // word appended when asked, cut into two lines of at most Ancho.
  QStringList ImporteLetra(int Ancho, bool ConMoneda = true) const;
  // The same, in euros whatever the document's currency.
  QStringList ImporteLetraEuros(int Ancho, const QString& Antes = QString(), const QString& Despues = QString()) const;
};

// The values of a due date for a layout, issued on FechaEmision (yyyymmdd).
TValoresDocumento ValoresDocumento(const TVencimientoDocumento& Vencimiento, const TPlanDocumento& Plan,
                                   int FechaEmision);

// The subaccount file of a layout by the entry header's FEC (and the
// grouping variant).
int FicheroSubcuentasDocumento(int FechaCabecera, int FechaVencimiento, bool Agrupacion, bool Variante);

// Where the documents go. Producir prints one document (model 11: places
// the note NotaPagina on the open page); false, with the reason in Error,
// when it could not be produced. Terminar outputs the open page of model
// 11; the run calls it when a fourth note comes and after the walk, and
// marks the due dates of a page once it is out.
class TSalidaDocumentos {
 public:
  virtual ~TSalidaDocumentos() = default;
  virtual bool Producir(const TPlanDocumento& Plan, const TValoresDocumento& Valores, QString& Error) = 0;
  virtual bool Terminar(QString& Error) = 0;
};

// What a run did.
struct TResultadoEmision {
  int Marcados = 0;
  QStringList Errores;  // one per document not produced (its due date left unmarked)
};

// The run: every due date of the selection whose type is of kind Documento
// gets its layouts, and LIS "*" when they were produced (also when its
// kind or model prints nothing). Progreso gets "Serie: S Documento: D".
TResultadoEmision EmitirDocumentos(const TSeleccionDocumentos& Seleccion, int FechaEmision,
                                   TSalidaDocumentos& Salida,
                                   const std::function<void(const QString&)>& Progreso = {});
