#pragma once
// The look-up field: a title, an edit box for a code that names a record of
// another data file, a small "F12" button and a box with the description of
// that record. When the code changes the field finds the record and shows
// its description, or refuses the code; the button, or F12, opens the
// look-up window over the file. It may be bound to a record bar like the
// typed input field.

#include <QPointer>
#include <memory>

#include "controls/CampoTitulado.h"
#include "controls/EditVZK.h"
#include "data/Condiciones.h"
#include "data/MotorFichero.h"

class QLineEdit;
class QToolButton;
class TAplicacion;
class TBarra;
class TClientDataSet;
class TFormularioConsulta;
class TIBTable;
class TMSTable;
class TTable;

enum TEntradaConsultaTipo { ecTexto, ecEntero, ecEnteroLargo, ecNIF };
enum TEntradaEspecial { eaNinguna, ecEmpresa, ecSubcuenta, ecUsuario };

// The published properties, with their values at creation, in the order a
// screen sets them.
struct PropiedadesEntradaConsulta {
  QString Name{};
  int Left = 0;
  int Top = 0;
  int Barra = 0;
  QString Field{};
  TiposdeAcceso TipodeBarra = Maestro;
  bool UltimoDetalle = false;
  bool NoGrabar = false;
  bool Obligatorio = false;
  int FicheroSalida = 0;
  QString CampoEntrada1{};
  QString CampoEntrada2{};
  TControlDatos* EntradaSegundaCampo = nullptr;
  QString EntradaSegundaValor{};
  QString CampoSalida1{};
  QString CamposGrid{};
  QString Columnas{};
  int ColumnaOrden = 0;
  TCadenaFiltro SQLGrid{};
  TEntradaEspecial EntradaEspecial = eaNinguna;
  QString MensajeError{};
  bool NoExiste = false;
  bool TodosRegistros = false;
  bool NoInicializar = false;
  bool SinBusqueda = false;
  int FichaAcceso = 0;
  QString Cabecera{};
  int AlturaGrid = 0;
  bool Descendente = false;
  bool Tactil = false;
  bool CampoSubcuenta = false;
  TEntradaConsultaTipo Tipo = ecTexto;
  bool Ceros = false;
  QString Caracteres{};
  bool Mayusculas = false;
  int LongitudEdit = 10;
  QString Titulo = QStringLiteral("Título");
  TTituloPos TituloPos = TTituloPos::Izquierda;
  int TituloEsp = 50;
  ColoresEtiqueta EtiquetaColor = aeNormal;
  QString Text{};
  int WidthEntrada = 73;
  int WidthSalida = 250;
  bool NoVisualizarBoton = false;
  bool BotonPequeno = false;
  bool FontGrande = false;
  TTamano Tamano = TaNormal;
  bool Enabled = true;
  bool Visible = true;
};

class TEntradaConsulta : public TCampoTitulado {
  Q_OBJECT

 public:
  TEntradaConsulta(TFormulario* Owner, QWidget* Parent, const PropiedadesEntradaConsulta& Propiedades = {});
  ~TEntradaConsulta() override;

  void Aplicar(const PropiedadesEntradaConsulta& Propiedades);

  // ---- Published properties ----
  int FicheroSalida = 0;
  QString CampoEntrada1;
  QString CampoEntrada2;
  TControlDatos* EntradaSegundaCampo = nullptr;
  QString EntradaSegundaValor;
  QString CampoSalida1;
  QString CamposGrid;
  QString Columnas;
  int ColumnaOrden = 0;
  // The condition of the records the look-up window offers: conditions fixed
  // in the program or comparisons with bound values, all of them.
  TCadenaFiltro SQLGrid;
  TEntradaEspecial EntradaEspecial() const { return FEntradaEspecial; }
  void setEntradaEspecial(TEntradaEspecial Valor);
  QString MensajeError;
  bool NoExiste = false;
  bool TodosRegistros = false;
  bool NoInicializar = false;
  bool SinBusqueda = false;
  int FichaAcceso = 0;
  QString Cabecera;
  int AlturaGrid = 0;
  bool Descendente = false;
  bool Tactil = false;
  bool CampoSubcuenta = false;
  TEntradaConsultaTipo Tipo() const { return FTipo; }
  void setTipo(TEntradaConsultaTipo Valor);
  bool Ceros() const { return FCeros; }
  void setCeros(bool Valor) { FCeros = Valor; }
  bool Mayusculas() const { return FMayusculas; }
  void setMayusculas(bool Valor) { FMayusculas = Valor; }
  void setLongitudEdit(int Valor);
  using TCampoTitulado::EtiquetaColor;
  using TCampoTitulado::setEtiquetaColor;
  void setText(const QString& Valor);
  int WidthEntrada() const { return FWidthEntrada; }
  void setWidthEntrada(int Valor);
  int WidthSalida() const { return FWidthSalida; }
  void setWidthSalida(int Valor);
  bool NoVisualizarBoton() const { return FNoVisualizarBoton; }
  void setNoVisualizarBoton(bool Valor);
  bool BotonPequeno() const { return FBotonPequeno; }
  void setBotonPequeno(bool Valor);
  TTamano Tamano() const { return FTamano; }
  void setTamano(TTamano Valor);

  // ---- Public members ----
  double V() const { return FV; }
  void setV(double Valor);
  int Ve() const;
  void setVe(int Valor);
  QVariant Valor() const override;
  void setValor(const QVariant& Valor) override;
  QVariant Valor1;
  QVariant Valor2;
  TField* CampoEntradaPrimera = nullptr;
  TField* CampoEntradaSegunda = nullptr;
  TField* CampoSalida = nullptr;
  TTable* ConsultaFichero = nullptr;
  TIBTable* ConsultaFicheroIB = nullptr;
  TMSTable* ConsultaFicheroSQL = nullptr;
  TMotorFichero Motor = TMotorFichero::Local;
  // The look-up file FicheroSalida opened in the application's slots, and
  // Motor and the ConsultaFichero tables taken from its slot.
  void AbrirFicheroSalida(TAplicacion& Aplicacion);
  TClientDataSet* FicheroDataSet = nullptr;
  bool PrimeraPasada = false;
  bool NoEntrarBoton = false;
  QString ValorSalida;
  bool LecturaF12 = false;

  // Looks the code up and shows the description; false when it was refused.
  bool LeerFichero();
  // The key text the look-up searches: values by the type of their key
  // column, "ÿ" between the two keys. False when a value cannot travel in
  // it (it holds "ÿ").
  bool TextoClave(QString& Texto) const;
  // Opens the look-up window.
  void ClickenBoton(QObject* Sender = nullptr);
  // Shows a description without looking anything up.
  void AsignarCampoSalida(const QString& ValordeSalida);
  // Binds the field to its look-up data (the record bar calls it when it
  // initialises).
  void RefrescarFicherosTemporales();
  void Foco() override;
  TClaseControlDatos ClaseControl() const override { return ccEntradaConsulta; }
  // The look-up window of the last opening (kept with NoInicializar).
  TFormularioConsulta* VentanaConsulta() const { return FConsulta.get(); }

  void DoEnter() override;
  void DoExit() override;

  // ---- Events ----
  TNotifyEvent OnAntesdeLeer;
  TNotifyEvent OnPulsaBoton;
  TNotifyEvent OnAsignarValor;

  // ---- Inner controls ----
  QToolButton* Boton = nullptr;
  QLineEdit* Salida = nullptr;

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void Disponer() override;
  void TituloCambiado() override { Disponer(); }
  void CaracteresCambiados() override;
  void FijarCodigo(const QString& Codigo);
  void Vaciar();
  bool Buscar(const QString& Valores);
  bool Inactivo();
  QVariant LeerColumna(const QString& Columna) const;
  TBarra* BarraPropia() const;
  bool TablaAbierta() const;

  TEntradaEspecial FEntradaEspecial = eaNinguna;
  TEntradaConsultaTipo FTipo = ecTexto;
  bool FCeros = false;
  bool FMayusculas = false;
  int FWidthEntrada = 73;
  int FWidthSalida = 250;
  bool FNoVisualizarBoton = false;
  bool FBotonPequeno = false;
  TTamano FTamano = TaNormal;
  double FV = 0;
  int FFicheroSistema = 0;  // the system table looked up, once bound
  std::unique_ptr<TFormularioConsulta> FConsulta;
};
