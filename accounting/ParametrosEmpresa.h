#pragma once
// The current company's parameters (ParametrosActual) and its identity for
// the tax returns (DatosEmpresaActual): program-wide records, each reached
// by its accessor and reset on a change of company and between tests.

#include <QList>
#include <QString>
#include <QVariantMap>

#include "common/TiposBasicos.h"

// The company's accounting options, linked databases, default accounts,
// folders, identity and rate tables. The defaults are those a company
// without parameter rows gets.
struct TParametrosActual {
  QString CIF;  // tax id of the company or person
  QString ApellidoFisicas;  // surnames of a natural person; the whole name for a company
  QString NombreFisicas;  // first name of a natural person; "." for a company
  QString Nombre;  // name (for a natural person: surnames, a comma and the first name)
  QString Direccion;  // full address line built from the street parts
  QString TipodeVia;  // street type
  QString Domicilio;  // street name
  QString NumeroVia;  // street number
  QString EscaleraVia;  // staircase
  QString PisoVia;  // floor
  QString PuertaVia;  // door
  int CodigoPostal = 0;  // postcode
  QString Poblacion;  // town
  QString Provincia;  // province
  QString PersonaContacto;  // contact person
  QString TelefonoContacto;  // contact telephone
  QString EMailContacto;  // contact e-mail
  QString Telefono;  // telephone
  QString Fax;  // fax
  QString EMail;  // company e-mail; also copied to the application object as the default sender
  QString CCC;  // bank account code of the company
  int TipoActividad = 0;  // kind of economic activity
  QString NombreActividad;  // activity name
  QString EpigrafeActividad;  // tax activity heading
  QString CNAEActividad;  // activity code, 4 digits zero-padded
  QString CNAE93Actividad;  // activity code of the 1993 classification, 4 digits zero-padded
  int MercantilReal = 0;  // code of the companies register
  QString RegistroMercantil;  // register number, 5 digits zero-padded
  QString NombreRegistro;  // register name
  int Folio = 0;  // registration folio
  int Tomo = 0;  // registration volume
  QString Hoja;  // registration sheet
  QString LetrasEtiqueta;  // letters of the tax label
  QString NombreSecretario;  // name of the secretary of the board
  QString NIFSecretario;  // tax id of the secretary
  int AnoPaso202 = 0;  // cleared here, set by other screens
  int PeriodoPaso202 = 0;  // cleared here, set by other screens
  int AnoPaso303 = 0;  // cleared here, set by other screens
  int DigitosPlan = 0;  // number of digits of a subaccount code
  int DigitosAuxiliar = 0;  // number of digits of an auxiliary account code
  int PasoParametros = 0;  // cleared here
  int EmpresaActual = 0;  // not touched by this routine
  bool EnlaceNominas = false;  // link with the payroll program
  bool EnlaceSociedades = false;  // link with the corporate-tax program
  bool EnlaceFacturacion = false;  // link with the invoicing program
  QString DiscoDUVUVU;  // drive of the payroll database
  QString BDDUVUVU;  // payroll database
  int TipoBdNOM = 0;  // engine of the payroll database
  QString BDVZKREC;  // database of the VZKREC program
  QString DiscoVZKREC;  // drive of that database
  int TipoBdREC = 0;  // its engine
  int EmpresaREC = 0;  // company number in that program
  QString DiscoDEVADA;  // drive of the corporate-tax database
  QString BDDEVADA;  // corporate-tax database
  int TipoBdSOC = 0;  // its engine
  int EmpresaSOC = 0;  // company number in the corporate-tax program
  int RegimenFiscal = 0;  // tax regime
  bool Justificante = false;  // voucher option
  bool Analitica = false;  // analytic accounting in use
  bool Vencimientos = false;  // due dates in use
  bool AccesoaB = false;  // access to the B set of entries
  int LibrosOficiales = 0;  // official books option
  QString ContrasenaDoble;  // second password of the company
  int SaldoCuenta = 0;  // account-balance option (integer)
  bool Presupuestaria = false;  // budgets in use
  bool Librosdel90 = false;  // flag of that name
  bool DevolucionMensual = false;  // monthly VAT refund regime
  QString SerieAutomatica;  // entry series of automatic entries
  QString SerieNomina;  // entry series of payroll entries
  int FormatoLibros = 1;  // layout of the official books
  bool AplicarProrrata = false;  // VAT pro-rata applies
  bool Digitalizacion = false;  // document scanning in use
  bool Deposito = false;  // deposit of accounts in use
  bool Sociedades = false;  // corporate tax in use
  int TipoPlan = 0;  // chart-of-accounts plan (1 to 6)
  int TipoEmpresa = 0;  // kind of company
  bool EsSociedad = false;  // true for TipoEmpresa 1, 2, 3 and 6
  bool AnaliticaFactura = true;  // analytic distribution of invoices; false when the column holds "*"
  bool ChequeoFactura = true;  // invoice checks; false when the column holds "*"
  int DiasMaximoPago = 0;  // maximum payment term in days
  int Carta347 = 1;  // Modelo 347 letter option
  bool ModelosMensuales = false;  // monthly tax returns
  bool SoloDepSoc = false;  // deposit and corporate tax only
  bool EmpresasDig = false;  // scanning of company documents
  bool AsientosDig = false;  // scanning of entries
  bool EmitidasDig = false;  // scanning of issued invoices
  bool RecibidasDig = false;  // scanning of received invoices
  bool TesoreriaDig = false;  // scanning of treasury documents
  bool PortalWeb = false;  // web portal in use
  bool EmpresasWeb = false;  // companies sent to the web portal
  bool AsientosWeb = false;  // entries sent to the portal
  bool EmitidasWeb = false;  // issued invoices sent
  bool RecibidasWeb = false;  // received invoices sent
  bool TesoreriaWeb = false;  // treasury sent
  bool LiquidacionesWeb = false;  // tax settlements sent
  bool CriterioCaja = false;  // VAT cash-basis regime
  int FechaConstitucion = 0;  // date of incorporation, yyyymmdd
  int ModalidadPagoAEAT = 0;  // payment method for tax returns
  int TipoPresentacionAEAT = 0;  // filing method for tax returns
  bool DesgloseRetencion = false;  // withholding broken down in entries
  bool PermitirDescuadres = true;  // unbalanced entries allowed; false when the column holds "*"
  bool FacturasporTotales = false;  // invoices entered by totals
  int CodigoAdministracion = 0;  // tax office code
  QString SerieRemesasVZKREC;  // remittance series of the VZKREC link
  QString NoContabilizaSuplidosVZKREC;  // outlays not posted by that link
  QString SubCuentaSuplidosVZKREC;  // subaccount of outlays of that link
  QString RutaImportacionImagenes;  // folder of scanned images to import
  QString RutaGestionDocumental;  // folder of the document files
  QString RutaImportacionesPendientes;  // folder of pending imports: the company data folder
  int NumeroEscaner = 0;  // number of the scanner (1-based)
  QString NombreEscaner;  // product name of the scanner
  bool VentanaConfigEscaner = false;  // show the scanner's own window
  bool NoAnaliticaTesoreria = false;  // no analytic distribution in treasury
  bool NoModificarTesoreria = false;  // treasury entries not modifiable
  QString CuentaCaja;  // cash account
  QString CuentaProrrata;  // pro-rata adjustment account
  QString CuentaPago111;  // payment account of Modelo 111
  QString CuentaPago115;  // payment account of Modelo 115
  QString CuentaRetenModulos;  // withholding account of module-regime activities
  QString CuentaIVAAcreedor;  // VAT payable account
  QString CuentaIVADeudor;  // VAT refundable account
  int AnoDefecto = 0;  // year of the default period
  QString PeriodoDefecto;  // code of the default period
  int InicioDefecto = 0;  // first day of the default period
  int FinalDefecto = 0;  // last day of the default period
  QString PeriodoAnterior;  // code of the period holding 1 January of the previous calendar year
  TArreglo<int, 1, 20> TablasIVA;  // VAT tables
  TArreglo<double, 1, 20> TiposIVA;  // distinct VAT rates
  TArreglo<double, 1, 20> TiposRecargo;  // surcharge rate of each of those rates
  TArreglo<TArreglo<int, 1, 4>, 1, 20> FechasDesdeIVA;  // start of each dated range
  TArreglo<TArreglo<int, 1, 4>, 1, 20> FechasHastaIVA;  // end of each dated range
  TArreglo<TArreglo<double, 1, 4>, 1, 20> TablaTiposIVA;  // rate of each dated range
  TArreglo<int, 1, 20> TablasRetencion;  // withholding tables
  TArreglo<int, 1, 20> TablaTiposRet;  // withholding type of each table
  TArreglo<TArreglo<int, 1, 4>, 1, 20> FechasDesdeRet;  // start of each dated range
  TArreglo<TArreglo<int, 1, 4>, 1, 20> FechasHastaRet;  // end of each dated range
  TArreglo<TArreglo<double, 1, 4>, 1, 20> TablaPorcRet;  // percentage of each dated range
  TArreglo<int, 1, 15> Empresas;  // linked company numbers: row 1 fills 1-5, row 2 fills 6-10, row 3 fills 11-15
  TArreglo<QString, 1, 3> NombreRepresentante;  // names of up to three representatives
  TArreglo<QString, 1, 3> NIFRepresentante;  // their tax ids
  TArreglo<int, 1, 3> PoderRepresentante;  // their power of attorney
  TArreglo<QString, 1, 3> NotariaRepresentante;  // their notary
  int FormaAdministracion = 0;  // form of administration
  QString PlantillaCertificacion;  // certification template
  int TiempoEsperaAEAT = 0;  // waiting time for the tax agency generators
  bool HojaAdicionalAEAT = false;  // additional sheet on tax forms
  QString RutaRemesasPagos;  // folder of remittance and payment files
  QString RutaFicherosAEAT;  // folder of tax agency files
  QString RutaFacturasReto;  // folder of invoice files
  QString RutaLibrosOficiales;  // folder of official books
  QString CaracteristicasSociedades = QString(100, QLatin1Char(' '));  // characteristics of the corporate-tax return, one character each
  QString FicheroBalancePersonalizado;  // file of a custom balance sheet
  QString FicheroPyGPersonalizado;  // file of a custom profit and loss
  QString CuentaIndemnizacion;  // severance account
  QString CuentaSueldosySalarios;  // payroll link account: wages
  QString CuentaSSocialTrabajador;  // employee social security
  QString CuentaIRPF;  // income-tax withholding
  QString CuentaOtrasDeducciones;  // other deductions
  QString CuentaRemuneraciones;  // remuneration payable
  QString CuentaAnticipos;  // advances
  QString CuentaCuotaSindical;  // union dues
  QString CuentaExento;  // exempt items
  QString CuentaPeriodificacionPagas;  // accrual of extra pays
  QString CuentaProrratasDebe;  // pro-rated pay, debit
  QString CuentaProrratasHaber;  // pro-rated pay, credit
  QString CuentaSSocialEmpresaDebe;  // employer social security, debit
  QString CuentaSSocialEmpresaHaber;  // employer social security, credit
  QString CuentaRetenProfesionalesRec;  // withholding on professionals, received invoices
  QString CuentaRetenProfesionalesEmi;  // withholding on professionals, issued invoices
  QString CuentaRetenAlquileresLocEmi;  // withholding on rents of premises, issued
  QString CuentaRetenAlquileresLocRec;  // withholding on rents of premises, received
  QString CuentaRetenAlquileresNegEmi;  // withholding on business rents, issued
  QString CuentaRetenAlquileresNegRec;  // withholding on business rents, received
  QString CuentaDividendosSocios;  // withholding on dividends to partners

  // Back to the defaults, every field included.
  void Reiniciar() { *this = TParametrosActual(); }
};

// The company's identity and tax data for the tax returns and their files.
struct TEmpresaActual {
  QString ApellidosFisicas;  // surnames of a natural person
  QString NombreFisicas;  // first name
  QString Nombre;  // name
  QString Direccion;  // full address line
  QString NIF;  // tax id
  QString LetrasFiscales;  // letters of the tax label
  QString TipoVia;  // street type
  QString NombreVia;  // street name
  QString NumeroVia;  // number
  QString EscaleraVia;  // staircase
  QString PisoVia;  // floor
  QString PuertaVia;  // door
  int CodigoPostal = 0;  // postcode
  QString Poblacion;  // town
  QString Provincia;  // province
  QString EMail;  // e-mail
  QString Telefono;  // telephone
  int AdminHacienda = 0;  // tax office code
  QString IBANHacienda;  // bank account for tax payments
  QString NIFRepresentante;  // tax id of the representative
  QString NombreRepresentante;  // name of the representative
  QString CargoRepresentante;  // office of the representative
  bool EsSociedad = false;  // true for TipoEmpresa 1, 2, 3 and 6
  bool DevolucionMensual = false;  // monthly VAT refund regime
  int ModalidadPagoAEAT = 0;  // payment method
  bool DeclaracionMensual = false;  // monthly returns
  QString CaracteristicasSOC;  // characteristics of the corporate-tax return
  int TipoEmpresa = 0;  // kind of company
  bool EmpresadeBaja = false;  // company deregistered
  bool SoloModelo130 = false;  // only Modelo 130 is filed
  bool CriterioCaja = false;  // VAT cash-basis regime
  int TipoActividad = 0;  // kind of activity
  QString NombreActividad;  // activity name
  QString EpigrafeActividad;  // activity heading
  QString CNAEActividad;  // activity code
  QString CNAE93Actividad;  // 1993 activity code
  int Modelo370 = 0;  // Modelo 370 option
  int TipoRegimen = 0;  // regime kind
  bool NoEmitir111 = false;  // Modelo 111 not issued
  int RegimenFiscal = 0;  // tax regime
  bool Contabilidad = false;  // the data comes from an accounting company

  void Reiniciar() { *this = TEmpresaActual(); }
};

TParametrosActual& ParametrosActual();
TEmpresaActual& DatosEmpresaActual();

// DatosEmpresaActual from ParametrosActual; always true.
bool CargarEmpresaActual();

// The activity code a return files as its "Código CNAE": the national
// classification of 2009 (CNAE-2009, Real Decreto 475/2007, in force since
// 1 January 2009), the activity's "C.N.A.E."; its "C.N.A.E. 93" only when
// that one is blank or 0. With neither it gives the 1993 code as read
// (blank or 0).
QString CNAEDeclaracion(const QString& CNAE, const QString& CNAE93);
QString CNAEDeclaracion(const TParametrosActual& Parametros);
QString CNAEDeclaracion(const TEmpresaActual& Empresa);
// True when a code is blank or 0: the return would file no activity.
bool CNAEVacio(const QString& Codigo);

// Reloads ParametrosActual from the company's files and the workstation
// settings, then DatosEmpresaActual, ParametrosConActual and the default
// sender address. True when the parameter file has its group 1 row. Errors
// of the data layer reach the caller.
bool LeerParametrosEmpresa();

// True when the corporate-tax boxes file holds a row of that year.
bool ExisteImpuestoGrabado(const QString& Ejercicio);

// "Surnames, First name": the first name (the whole text when there is no
// comma) and the surnames (empty when there is no comma), trimmed.
QString ExtraerNombre(const QString& Texto);
QString ExtraerApellidos(const QString& Texto);

// The steps of reading the company's parameters, over rows already read
// from the company's files (a row: column name to value).
using TFilaDatos = QVariantMap;

class TCadenaFiltro;
// Every row of a query over a data file, column names in upper case; none
// when the file has no dataset or is a company file that the program's
// field catalogue does not define.
QList<TFilaDatos> LeerFilasFichero(int Fichero, const QString& Orden, int Opciones,
                                   const TCadenaFiltro& Filtro);
// The named columns only (a "," list): on the local engine and the servers
// read straight from the engine, values as it gives them (texts of fixed
// width padded on the servers); elsewhere as LeerFilasFichero reads them.
QList<TFilaDatos> LeerFilasFicheroCampos(int Fichero, const QString& Orden, const QString& Campos, int Opciones,
                                         const TCadenaFiltro& Filtro);

// ParametrosActual back to its defaults, the linked-database drives, names
// and engines taken from the application object (EmpresaActual is kept).
void IniciarParametrosActual();
// The parameter rows (file 12, COD below 500, in COD order) applied group
// by group; true when the row of group 1 was among them.
bool AplicarFilasParametros(const QList<TFilaDatos>& Filas);
// The company's officers (file 33, in COD and NUM order): the secretary
// and up to three representatives.
void AplicarCargosEmpresa(const QList<TFilaDatos>& Filas);
// The company's activity (the first row of file 49).
void AplicarActividadEmpresa(const TFilaDatos& Fila);
// The default period and the one holding 1 January of last year, from the
// periods (file 20) in descending COD order.
void AplicarPeriodosDefecto(const QList<TFilaDatos>& Filas);
// The scanner's number, name and window option and the folder of images to
// import, from the workstation settings of the program.
void AplicarConfiguracionEscaner();
// DatosEmpresaActual, ParametrosConActual and the application's default
// sender address from ParametrosActual.
void CompletarParametrosEmpresa();
