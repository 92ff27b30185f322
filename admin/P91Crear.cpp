#include "admin/P91Crear.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Teclas.h"
#include "data/Condiciones.h"
#include "platform/db/DialectoBD.h"
#include "recordbar/ManejadoresPantalla.h"

const QStringList& PlanesCuentas() {
  static const QStringList planes{QStringLiteral("Plan Contable PYMES"), QStringLiteral("Plan Contable General"),
                                  QStringLiteral("Plan Sin Fines Lucro PYMES"),
                                  QStringLiteral("Plan Sin Fines Lucro General"),
                                  QStringLiteral("Plan Cooperativas PYMES"),
                                  QStringLiteral("Plan Cooperativas General")};
  return planes;
}

TF91Crear::TF91Crear(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F91Crear"));
  setWindowTitle(QStringLiteral("Creación de nueva contabilidad"));
  resize(520, 250);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  TipoCreacion = new TEntrada(this, this,
                              {.Name = QStringLiteral("TipoCreacion"), .Left = 10, .Top = 40, .Barra = 1,
                               .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Creación"),
                               .TituloEsp = 90, .ComboWidth = 400,
                               .Items = {QStringLiteral("Crear con el plan de cuentas y los datos estándar"),
                                         QStringLiteral("Crear copiando de una contabilidad ya existente"),
                                         QStringLiteral("Crear en blanco (sólo parámetros por defecto)"),
                                         QStringLiteral("Crear sólo Depósito de Cuentas / Impuesto de Sociedades")}});
  BD = new TEntradaConsulta(this, this,
                            {.Name = QStringLiteral("BD"),
                             .Left = 10,
                             .Top = 70,
                             .Barra = 1,
                             .FicheroSalida = 921,
                             .CampoEntrada1 = QStringLiteral("DAT"),
                             .CampoSalida1 = QStringLiteral("EMP"),
                             .CamposGrid = QStringLiteral("DAT(60/B.Datos),EMP(250/Empresa),CIF(90/N.I.F.),"
                                                          "POB(150/Población),PRO(120/Provincia)"),
                             .Mayusculas = true,
                             .LongitudEdit = 6,
                             .Titulo = QStringLiteral("Contabilidad"),
                             .TituloEsp = 90,
                             .WidthEntrada = 60,
                             .WidthSalida = 250});
  BD->SQLGrid = TCadenaFiltro{Igual(QStringLiteral("PRG"), 8)};
  TablasMaestras = new TEntrada(this, this,
                                {.Name = QStringLiteral("TablasMaestras"), .Left = 10, .Top = 100, .Barra = 1,
                                 .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Copiar sólo definiciones"),
                                 .TituloEsp = 160, .NoGrabar = true});
  DatosEmpresa = new TEntrada(this, this,
                              {.Name = QStringLiteral("DatosEmpresa"), .Left = 10, .Top = 128, .Barra = 1,
                               .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Copiar ficha de la Empresa"),
                               .TituloEsp = 160, .NoGrabar = true});
  TipoPlan = new TEntrada(this, this,
                          {.Name = QStringLiteral("TipoPlan"), .Left = 10, .Top = 70, .Barra = 1,
                           .TipoEntrada = TeOpciones, .Tipo = Entero, .Obligatorio = true,
                           .Titulo = QStringLiteral("Plan de cuentas"), .TituloEsp = 90, .ComboWidth = 250,
                           .Items = PlanesCuentas()});
  Digitos = new TEntrada(this, this,
                         {.Name = QStringLiteral("Digitos"), .Left = 10, .Top = 100, .Barra = 1, .Tipo = Entero,
                          .LongitudEdit = 2, .Obligatorio = true, .Titulo = QStringLiteral("Dígitos Plan"),
                          .TituloEsp = 90, .EdicionWidth = 30});
  Auxiliar = new TEntrada(this, this,
                          {.Name = QStringLiteral("Auxiliar"), .Left = 10, .Top = 128, .Barra = 1, .Tipo = Entero,
                           .LongitudEdit = 2, .Titulo = QStringLiteral("Dígitos Auxiliar"), .TituloEsp = 90,
                           .EdicionWidth = 30});
  BotonAcceso = new QPushButton(QStringLiteral("Aceptar"), this);
  BotonAcceso->setObjectName(QStringLiteral("BotonAcceso"));
  BotonAcceso->setGeometry(410, 200, 100, 30);
  BotonAcceso->setAutoDefault(false);
  QObject::connect(BotonAcceso, &QPushButton::clicked, this, [this] { BotonAccesoClick(); });

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .CampoFoco = Digitos, .Construir = true});
  Barra1->hide();
  TipoCreacion->OnChange = [this](QObject*) { TipoCreacionSalidaconCambio(); };
  OnShow = MostrarVentana;
  Loaded();
  // F1 accepts, as the accept picture does; the other keys are the bar's.
  AceptarConF1(*this, [this] { BotonAccesoClick(); });
  // Return moves from field to field; on the option's last field, or on
  // the accept button, it accepts as F1 does.
  const TKeyEvent teclas = OnKeyDown;
  OnKeyDown = [this, teclas](QObject* Sender, quint16& Tecla, TShiftState Shift) {
    if (Tecla == VK::Return && EnUltimoCampo()) {
      Tecla = 0;
      BotonAccesoClick();
      return;
    }
    if (teclas) teclas(Sender, Tecla, Shift);
  };

  // FormCreate.
  if (TAplicacion* a = ObtenerAplicacion()) a->PintarCampos(this);
  cambiando = true;
  TipoCreacion->setVe(1);
  TipoPlan->setVe(1);
  cambiando = false;
  OpcionSeleccionada = 0;
  Visibilidad();
  Digitos->Foco();
}

void TF91Crear::Visibilidad() {
  const int o = TipoCreacion->Ve();
  const bool plan = o == 1 || o == 3;
  const bool copia = o == 2;
  TipoPlan->setVisible(plan);
  Digitos->setVisible(plan);
  Auxiliar->setVisible(plan);
  BD->setVisible(copia);
  TablasMaestras->setVisible(copia);
  DatosEmpresa->setVisible(copia);
}

bool TF91Crear::EnUltimoCampo() const {
  const QWidget* foco = QApplication::focusWidget();
  if (!foco) return false;
  if (foco == BotonAcceso) return true;
  const int o = TipoCreacion->Ve();
  const QWidget* ultimo = o == 1 || o == 3 ? static_cast<const QWidget*>(Auxiliar)
                          : o == 2         ? static_cast<const QWidget*>(DatosEmpresa)
                                           : static_cast<const QWidget*>(TipoCreacion);
  return foco == ultimo || ultimo->isAncestorOf(foco);
}

void TF91Crear::TipoCreacionSalidaconCambio() {
  if (cambiando) return;
  QPointer<TF91Crear> yo(this);
  const TAplicacion* a = ObtenerAplicacion();
  if (TipoCreacion->Ve() == 2 && a && (a->TipoBD == 2 || a->TipoBD == 12)) {
    MensajeAviso(QStringLiteral("Opción temporalmente deshabilitada"),
                 QStringLiteral("Utilice el panel de control para crear la contabilidad"));
    if (!yo) return;
    cambiando = true;
    TipoCreacion->setVe(1);
    cambiando = false;
  }
  if (TipoCreacion->Ve() == 2) {
    TablasMaestras->setValor(QStringLiteral("*"));
    DatosEmpresa->setValor(QStringLiteral("*"));
  }
  Visibilidad();
}

void TF91Crear::BotonAccesoClick() {
  QPointer<TF91Crear> yo(this);
  SelectNext(true);
  if (!yo) return;
  const int o = TipoCreacion->Ve();
  if (o == 2 && BD->Text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar la contabilidad de la que desea hacer la copia"));
    if (yo) BD->Foco();
    return;
  }
  if ((o == 1 || o == 3) && (TipoPlan->Ve() == 0 || Digitos->Valor().toInt() == 0)) {
    MensajeAviso(QStringLiteral("El tipo de Plan de Cuentas y el número de dígitos es obligatorio"));
    if (yo) Digitos->Foco();
    return;
  }
  if (o < 1 || o > 4) return;
  OpcionSeleccionada = o;
  accept();
}

TEleccionCreacion TF91Crear::Eleccion() const {
  const auto marca = [](const TEntrada* e) { return e->Valor().toString() == QLatin1String("*"); };
  return EleccionCreacion(OpcionSeleccionada, TipoPlan->Ve(), Digitos->Valor().toInt(), Auxiliar->Valor().toInt(),
                          BD->Text().trimmed(), marca(TablasMaestras), marca(DatosEmpresa));
}

TEleccionCreacion TF91Crear::Ejecutar() {
  OpcionSeleccionada = 0;
  exec();
  return Eleccion();
}
