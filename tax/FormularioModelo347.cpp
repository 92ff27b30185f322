#include "tax/FormularioModelo347.h"

#include <QDate>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "tax/data/CalculoModelo347.h"

namespace {

constexpr int kPaginaDeclarados = 0;
constexpr int kAltoPestanas = 26;

bool Marcado(const TEntrada* e) { return e->Valor().toString().trimmed() == QStringLiteral("*"); }

}  // namespace

TFModelo347::TFModelo347(QWidget* Propietario) : TF52(Propietario) {
  setObjectName(QStringLiteral("F52"));
  setWindowTitle(QStringLiteral("Modelo 347"));
  FechaEnGrabacion = true;
  // The emission date is asked for by the outputs only (the save's check).
  Fecha->setObligatorio(false);

  // The company field: hidden, bound to no bar, always 1.
  Empresa = new TEntrada(this, this,
                         {.Name = QStringLiteral("Empresa"), .Left = 8, .Top = 40, .Tipo = Entero,
                          .LongitudEdit = 4, .Titulo = QStringLiteral("Empresa"), .Visible = false});
  Empresa->setValor(1);
  Grabado = new TEntrada(this, this,
                         {.Name = QStringLiteral("Grabado"), .Left = 8, .Top = 68, .Barra = 1,
                          .Field = QStringLiteral("GRA347"), .Tipo = TEntradaTipo::Fecha,
                          .Titulo = QStringLiteral("GRA347"), .Visible = false});

  // The party line's further data, below the older screen's rows.
  QWidget* declarados = Cuaderno->widget(kPaginaDeclarados);
  auto campo = [this, declarados](PropiedadesEntrada p) {
    p.Barra = 2;
    p.TipodeBarra = Detalle;
    return new TEntrada(this, declarados, p);
  };
  constexpr int f6 = 402, f7 = 430;
  NIFIntracomunitario = campo({.Name = QStringLiteral("NIFIntracomunitario"), .Left = 4, .Top = f6,
                               .Field = QStringLiteral("NIFINT"), .LongitudEdit = 17, .Mayusculas = true,
                               .Titulo = QStringLiteral("N.I.F. intracomunitario"), .TituloEsp = 150,
                               .EdicionWidth = 150});
  ImporteCaja = campo({.Name = QStringLiteral("ImporteCaja"), .Left = 340, .Top = f6,
                       .Field = QStringLiteral("IMPCAJ"), .Tipo = TEntradaTipo::Importe,
                       .Titulo = QStringLiteral("Operaciones criterio de caja"), .TituloEsp = 180,
                       .EdicionWidth = 100});
  IVACaja = campo({.Name = QStringLiteral("IVACaja"), .Left = 4, .Top = f7, .TipoEntrada = TeCheck,
                   .Field = QStringLiteral("IVACAJ"), .Titulo = QStringLiteral("Operaciones I.V.A. de caja"),
                   .TituloEsp = 175});
  SujetoPasivo = campo({.Name = QStringLiteral("SujetoPasivo"), .Left = 220, .Top = f7, .TipoEntrada = TeCheck,
                        .Field = QStringLiteral("SUJPAS"), .Titulo = QStringLiteral("Operación inv. sujeto pasivo"),
                        .TituloEsp = 185});
  RegimenAduanero = campo({.Name = QStringLiteral("RegimenAduanero"), .Left = 445, .Top = f7,
                           .TipoEntrada = TeCheck, .Field = QStringLiteral("REGADU"),
                           .Titulo = QStringLiteral("Régimen aduanero"), .TituloEsp = 120});
  // The line ends on its last mark now.
  EjercicioMetalico->setUltimoDetalle(false);
  RegimenAduanero->setUltimoDetalle(true);

  // The notebook's own tabs give way to a strip of tab images below it.
  Cuaderno->tabBar()->hide();
  resize(width(), height() + kAltoPestanas);
  auto* tiras = new QWidget(this);
  tiras->setObjectName(QStringLiteral("PanelPestanas"));
  tiras->setGeometry(Cuaderno->x(), Cuaderno->geometry().bottom() + 3, 300, kAltoPestanas - 4);
  CrearPestanas(tiras, {QStringLiteral("Declarados"), QStringLiteral("Inmuebles")}, 140,
                [this](int Pagina) { ClickenPestana(Pagina); }, PestanasON, PestanasOFF);
  connect(Cuaderno, &QTabWidget::currentChanged, this, [this](int) { ActualizarPestanas(); });
  ActualizarPestanas();

  IVACaja->OnChange = [this](QObject*) { IVACajaChange(); };
  Barra2->OnNuevo = [this](QObject*) { Barra2Nuevo(); };
}

TFModelo347::~TFModelo347() = default;

bool TFModelo347::ComPropietarios() { return ParametrosActual().TipoEmpresa == 8; }

void TFModelo347::PrimeraVez() {
  TF52::PrimeraVez();
  Ejercicio->setValor(QDate::fromString(QString::number(FechaHoy()), QStringLiteral("yyyyMMdd")).year() - 1);
  EjercicioSalidaconCambio();
  TipoDeclaracion->setValor(1);
  TipoDeclaracionSalidaconCambio();
  Barra1->SalidaCampoClave(2, TipoDeclaracion);
}

bool TFModelo347::TrimestresOcultos(bool ConCaja) const {
  return Ejercicio->Valor().toInt() < 2011 || ComPropietarios() || (ConCaja && Marcado(IVACaja));
}

void TFModelo347::MostrarTrimestres(bool Ocultar) {
  for (TEntrada* e : {Importe1, Importe2, Importe3, Importe4, Sujetas1, Sujetas2, Sujetas3, Sujetas4}) {
    e->setEnabled(true);
    e->setVisible(!Ocultar);
  }
}

void TFModelo347::HabilitarTrimestres() { MostrarTrimestres(TrimestresOcultos(false)); }

void TFModelo347::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  if (QToolButton* b = Barra1->Icono(5)) b->setEnabled(ano < 2012);
  Barra1->SacarGraficoIcono(6, ano < 2012 ? QStringLiteral("BAR6") : QStringLiteral("BAR4"));
  if (ano != 0) HabilitarTrimestres();
}

void TFModelo347::IVACajaChange() { MostrarTrimestres(TrimestresOcultos(true)); }

void TFModelo347::Barra2Nuevo() { MostrarTrimestres(TrimestresOcultos(false)); }

void TFModelo347::Barra2DespuesdeLeer() {
  const int pro = CampoProvincia->Valor().toInt();
  CampoPais->setVisible(pro == 0 || pro == 99);
  IVACajaChange();
}

void TFModelo347::CampoProvinciaSalidaconCambio() {
  const int pro = CampoProvincia->Valor().toInt();
  const bool extranjero = pro == 0 || pro == 99;
  CampoPais->setVisible(extranjero);
  if (!extranjero) (Ejercicio->Valor().toInt() < 2011 ? Importe : Importe1)->setFocus();
}

void TFModelo347::Barra1DespuesdeLeer() {
  CargarEmpresaActual();
  const int ano = Ejercicio->Valor().toInt();
  QToolButton* b5 = Barra1->Icono(5);
  QToolButton* b6 = Barra1->Icono(6);
  if (ParametrosActual().EsSociedad || ano >= 2013) {
    if (b5) b5->setEnabled(false);
    if (b6) b6->setEnabled(false);
  } else {
    if (b6) b6->setEnabled(true);
    if (ano < 2012) {
      if (b5) b5->setEnabled(true);
      Barra1->SacarGraficoIcono(6, QStringLiteral("BAR6"));
    } else {
      Barra1->SacarGraficoIcono(6, QStringLiteral("BAR4"));
    }
  }
  TipoDeclaracionSalidaconCambio();
  if (!Barra1->Insertar) return;
  // A return not yet saved.
  if (TipoDeclaracion->Valor().toInt() == 2) {
    MensajeAviso(QStringLiteral("No existe declaración complementaria del periodo"),
                 QStringLiteral("Deberá introducir los datos manualmente"));
  } else {
    CargarEmpresaActual();
    const bool calcular =
        ParametrosActual().DevolucionMensual
            ? Confirmar(QStringLiteral("La empresa está acogida al régimen de devolución mensual de I.V.A."),
                        QStringLiteral("y no tiene obligación de generar el modelo 347. Confirme que desea "
                                       "realizar el cálculo"),
                        true)
            : Confirmar(QStringLiteral("El modelo 347 no está calculado"),
                        QStringLiteral("Confirme que desea realizar el cálculo"), true);
    if (calcular) CalcularModelo347();
  }
  Fecha->setValor(FechaHoy());
}

void TFModelo347::CalcularModelo347() {
  Barra1->BorrarTemporal(1);
  Barra1->BorrarTemporal(2);
  const TResultadoCalculo347 r =
      ::CalcularModelo347(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt(), ComPropietarios());
  CargarDeclarados(r.Lineas);
  Cuaderno->setCurrentIndex(kPaginaDeclarados);
  if (TClientDataSet* d = Barra1->FicheroDetalle(1); d && d->Active()) d->First();
  Barra2->NuevoDetalle(false);
  Barra3->NuevoDetalle(false);
  Fecha->setValor(FechaHoy());
}

void TFModelo347::Barra1AntesdeGrabar(bool& NoGrabar) {
  Grabado->setValor(FechaHoy());
  if (QueGenerar != 0 && Fecha->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Falta indicar la fecha de emisión del modelo ") + QString::number(NumeroModelo));
    NoGrabar = true;
    Fecha->setFocus();
    return;
  }
  TVentanaProceso proceso(QStringLiteral("Ordenando registros por N.I.F."), false);
  QList<TLineaDeclarado347> l = LineasDeclarados();
  CompactarDeclarados(l, TOrdenDeclarados347{.Ejercicio = Ejercicio->Valor().toInt(),
                                             .ComPropietarios = ComPropietarios()});
  CargarDeclarados(l);
}

void TFModelo347::ActualizarPestanas() {
  ColocarPestanas(PestanasON, PestanasOFF, Cuaderno->currentIndex(), 0);
}

void TFModelo347::ClickenPestana(int Pagina) {
  Cuaderno->setCurrentIndex(Pagina);
  ActualizarPestanas();
}
