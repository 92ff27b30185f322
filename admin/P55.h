#pragma once
// Screen 55, "Parámetros": the current company's accounting parameters.
// Record 1 of file 12 through the master bar, the predefined invoice
// settings (file 67) and the VAT subaccounts (file 401) as its two detail
// bars, and the further parameter records of file 12 and the workstation's
// scanning settings through fields and hidden carriers, written after the
// master. A save reloads the parameters and rebuilds the menus when an
// option that shapes them changed.

#include <QStringList>

#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TRuta;
class TTabla;

// The pieces screen 55 and its dialogs share over record 1 of file 12: the
// opening (the object's name Nombre, the caption, the size, the bar
// "Barra1" and on it the hidden key field "Codigo", always 1), and a check
// box of that bar with no column of its own (the screen writes its record).
void AbrirPantallaParametros(TFormulario* Pantalla, const QString& Nombre, const QString& Titulo, int Width,
                             int Height, TBarra*& Barra1, TEntrada*& Codigo);
TEntrada* CrearMarcaParametros(TFormulario* Owner, QWidget* Padre, const char* Nombre, int Left, int Top,
                               const char* Titulo, int TituloEsp = 260);
// The workstation's scanner settings written into its configuration
// (section CONFIG, keys named after the running program, "DUVURO" with
// none): the scanner's number and name, whether its own window shows on
// scanning ("*"), the folder scans are imported from.
void GrabarEscanerPuesto(int Numero, const QString& Nombre, const QString& Ventana, const QString& Ruta);

class TF55 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF55(QWidget* Propietario = nullptr);

  // The buttons of a bar on record 1 that only saves (this screen's
  // master bar and its dialogs' hidden bars).
  static QStringList BotonesGrabar();

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TBarra* Barra4 = nullptr;
  TEntrada* Codigo = nullptr;
  QTabWidget* Cuaderno = nullptr;

  // Page "Facturas Predefinidas" (file 67).
  TTabla* Tabla2 = nullptr;
  TEntrada* CodigoFacturas = nullptr;
  TEntradaConsulta* SerieFacturas = nullptr;
  TEntrada* TipoFacturas = nullptr;
  TEntrada* Defecto = nullptr;
  TEntrada* CobroPagoDirecto = nullptr;
  TEntrada* Suplidos = nullptr;
  QGroupBox* GrupoFactura = nullptr;
  TEntrada* ClasificacionFactura = nullptr;
  TEntradaConsulta* Clave340 = nullptr;
  TEntradaConsulta* TipoIVA1 = nullptr;
  QGroupBox* GrupoCobroPago = nullptr;
  TEntradaConsulta* EntradaConsulta35 = nullptr;
  TEntradaConsulta* SubcuentaCobroPago = nullptr;
  TEntrada* TipoConcepto3 = nullptr;
  TEntradaConsulta* Concepto3 = nullptr;
  QLabel* EtiquetaVencimiento = nullptr;
  TEntrada* Vto1 = nullptr;
  TEntrada* Vto2 = nullptr;
  QGroupBox* GrupoAsiento = nullptr;
  TEntradaConsulta* SubcuentaAsiento = nullptr;
  TEntrada* TipoConcepto1 = nullptr;
  TEntradaConsulta* Concepto1 = nullptr;
  TEntrada* TipoConcepto2 = nullptr;
  TEntradaConsulta* Concepto2 = nullptr;
  QWidget* PanelFacturas = nullptr;
  TEntrada* FechaFactrua = nullptr;
  // Carriers of the payroll and invoicing links.
  TEntrada* BDNOM = nullptr;
  TEntrada* UnidadNOM = nullptr;
  TEntrada* TipoBDNOM = nullptr;
  TEntrada* UsuarioNomCloud = nullptr;
  TEntrada* PasswordNomCloud = nullptr;
  TEntrada* BDREC = nullptr;
  TEntrada* UnidadREC = nullptr;
  TEntrada* TipoBDREC = nullptr;
  TEntrada* UsuarioRECCloud = nullptr;
  TEntrada* PasswordRECCloud = nullptr;

  // Page "Asignación de cuentas".
  TEntradaConsulta* Retencion111Recibidas = nullptr;
  TEntradaConsulta* Retencion111Expedidas = nullptr;
  TEntradaConsulta* Retencion115Recibidas = nullptr;
  TEntradaConsulta* Retencion115Expedidas = nullptr;
  TEntradaConsulta* RetencionModulos = nullptr;
  TEntradaConsulta* Retencion123Recibidas = nullptr;
  TEntradaConsulta* Retencion123Expedidas = nullptr;
  TEntradaConsulta* EntradaConsulta40 = nullptr;
  TEntradaConsulta* EntradaConsulta41 = nullptr;
  TEntradaConsulta* ProrrataIVA = nullptr;
  TEntradaConsulta* Retencion123 = nullptr;
  TEntradaConsulta* EntradaConsulta46 = nullptr;
  TEntradaConsulta* Resultado110 = nullptr;
  TEntradaConsulta* EntradaConsulta48 = nullptr;
  TEntradaConsulta* EntradaConsulta52 = nullptr;
  TEntradaConsulta* EntradaConsulta53 = nullptr;
  TEntradaConsulta* Positivas = nullptr;
  TEntradaConsulta* Negativas = nullptr;
  TTabla* Tabla3 = nullptr;
  TEntrada* CodigoIVA = nullptr;
  TEntrada* NumeroIVA = nullptr;
  TEntrada* TipoIVA = nullptr;
  TEntrada* Entrada11 = nullptr;
  TEntradaConsulta* EntradaConsulta38 = nullptr;
  TEntradaConsulta* EntradaConsulta37 = nullptr;
  // Carriers of the digitisation and web-portal dialogs.
  TEntrada* EmpresasDig = nullptr;
  TEntrada* AsientosDig = nullptr;
  TEntrada* EmitidasDig = nullptr;
  TEntrada* RecibidasDig = nullptr;
  TEntrada* TesoreriaDig = nullptr;
  TEntrada* RutaDocumentos = nullptr;
  TEntrada* RutaImportacionDocumentos = nullptr;
  TEntrada* NombreEscaner = nullptr;
  TEntrada* NumeroEscaner = nullptr;
  TEntrada* PantallaConfiguracionEscaneo = nullptr;
  TEntrada* EmpresasWeb = nullptr;
  TEntrada* AsientosWeb = nullptr;
  TEntrada* EmitidasWeb = nullptr;
  TEntrada* RecibidasWeb = nullptr;
  TEntrada* TesoreriaWeb = nullptr;
  TEntrada* LiquidacionesWeb = nullptr;

  // Page "Parametrización".
  TEntrada* Presupuestaria = nullptr;
  TEntrada* Analitica = nullptr;
  TEntrada* Digitalizacion = nullptr;
  QPushButton* BotonDigitalizacion = nullptr;
  TEntrada* Deposito = nullptr;
  TEntrada* Sociedades = nullptr;
  TEntrada* PortalWeb = nullptr;
  QPushButton* BotonPortalWeb = nullptr;
  TEntrada* Descuadres = nullptr;
  TEntrada* CampoJustificante = nullptr;
  TEntrada* ModificarTesoreria = nullptr;
  TEntrada* ChequeoFacturas = nullptr;
  TEntrada* CampoSaldo = nullptr;
  TEntrada* Desglosar = nullptr;
  TEntrada* Analiticatesoreria = nullptr;
  TEntrada* AnaliticaFacturas = nullptr;
  TEntrada* CampoDoble = nullptr;
  TEntrada* ContrasenaDoble = nullptr;
  TEntrada* Auxiliar = nullptr;
  TEntrada* CriterioCaja = nullptr;
  TEntrada* FacturasTotales = nullptr;
  TEntrada* Libros1990 = nullptr;
  TEntrada* Libros = nullptr;
  TEntrada* FicheroBalance = nullptr;
  TEntrada* FicheroPyG = nullptr;
  TEntrada* FormatoLibros = nullptr;
  TRuta* LibrosElectronicos = nullptr;
  TEntrada* EnlaceNominas = nullptr;
  QPushButton* BotonNominas = nullptr;
  TEntrada* EnlaceFacturacion = nullptr;
  QPushButton* BotonFacturacion = nullptr;
  TEntrada* AplicarProrrata = nullptr;
  TEntrada* ControlCobrosPagos = nullptr;

  QString ContrasenaAnterior;
  bool CambiarMenu = false;

  void FormActivate();
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra2DespuesdeLeer();
  void AjustarOpciones();
  void AjustarFacturas();
  void PintarPestanas();

  // A subaccount typed short ("4301") is expanded to the chart's digits
  // before its look-up reads.
  void SubcuentaSalidaconCambio(TEntradaConsulta* Campo);
  void AuxiliarSalidaconCambio();
  void FormatoLibrosSalidaconCambio();
  void LibrosElectronicosSalidaconCambio();
  void ContrasenaDobleExit();
  void DigitalizacionChange();
  void PortalWebChange();
  void EnlaceNominasChange();
  void EnlaceFacturacionChange();

  void BotonDigitalizacionClick();
  void BotonPortalWebClick();
  void BotonNominasClick();
  void BotonFacturacionClick();

 protected:
  void showEvent(QShowEvent* Evento) override;
  bool event(QEvent* Evento) override;
  void PrimeraVez() override;

 private:
  void CrearFacturas(QWidget* Pagina);
  void CrearCuentas(QWidget* Pagina);
  void CrearParametrizacion(QWidget* Pagina);
  // 1 into Codigo and the key exit: record 1 and its lines read.
  void LeerRegistro1();
  // The company code of the other program's settings file when it lists
  // exactly one "BD" line; empty otherwise.
  QString BaseDatosUnica(const QString& Programa, const QString& Unidad) const;
  // The link dialog of the program over its six carriers; false when no
  // dialog is installed.
  bool DialogoEnlace(const QString& Programa, TEntrada* Tipo, TEntrada* Unidad, TEntrada* BD, TEntrada* Usuario,
                     TEntrada* Password, TEntrada* Enlace);
  bool Leyendo() const;
};
