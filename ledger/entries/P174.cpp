#include "ledger/entries/P174.h"

#include <QPushButton>
#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/Regularizacion89.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1 posts the entry; button 2 is the screen's own deletion.
QStringList BotonesBarra1() {
  return BotonesFuncionesLedger({QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                                {QStringLiteral("Diskette*Grabar asiento de pérdidas y ganancias"),
                                 QStringLiteral("Borrado*Borrar asiento de pérdidas y ganancias")});
}

// The lines' bar: its one function button deletes the current line.
QStringList BotonesBarra2() {
  return BotonesProcesoLedger({QStringLiteral("Borrado*Borrar Subcuenta")});
}

TEntrada* CampoImporte(TFormulario* f, const char* Nombre, int Barra, const char* Campo, const char* Titulo, int Left,
                  int Top, bool Activo) {
  return new TEntrada(f, f,
                      {.Name = QString::fromLatin1(Nombre), .Left = Left, .Top = Top, .Barra = Barra,
                       .Field = QString::fromLatin1(Campo), .Tipo = Importe, .LongitudEdit = 15,
                       .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 80, .EdicionWidth = 110,
                       .NoGrabar = !Activo, .Enabled = Activo});
}

const QChar kY(0x00FF);

}  // namespace

TF174::TF174(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F174"));
  setWindowTitle(QStringLiteral("Cierre grupos 8 y 9"));
  // The fields stand below the line bar, which sits under the record bar.
  resize(700, 600);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoPeriodoContableLedger(this, 1, 10, 90, 100);
  Serie = new TEntrada(this, this,
                       {.Name = QStringLiteral("Serie"), .Left = 10, .Top = 118, .Barra = 1,
                        .Field = QStringLiteral("SER89"), .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                        .TituloEsp = 100, .EdicionWidth = 60, .Enabled = false});
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Left = 200, .Top = 118, .Barra = 1,
                            .Field = QStringLiteral("DOC89"), .Tipo = Entero, .LongitudEdit = 9,
                            .Titulo = QStringLiteral("Documento"), .TituloEsp = 80, .EdicionWidth = 80,
                            .Enabled = false});
  BotonAsiento = new QPushButton(QStringLiteral("?"), this);
  BotonAsiento->setObjectName(QStringLiteral("BotonAsiento"));
  BotonAsiento->setGeometry(380, 118, 24, 22);
  BotonAsiento->hide();
  Barra2 = new TBarra(this, this, {.Name = QStringLiteral("Barra2")});
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Barra = 2, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .Visible = false});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Barra = 2, .Field = QStringLiteral("NOMCTA"),
                         .LongitudEdit = 40, .Visible = false});
  Subcuenta = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Subcuenta"),
                                    .Left = 10,
                                    .Top = 160,
                                    .Barra = 2,
                                    .Field = QStringLiteral("CTA"),
                                    .Obligatorio = true,
                                    .FicheroSalida = 415,
                                    .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
                                    .SQLGrid = TCadenaFiltro("GRU=8 OR GRU=9 OR SUB=11 OR SUB=13"_sql),
                                    .Caracteres = QStringLiteral("0123456789"),
                                    .LongitudEdit = 12,
                                    .Titulo = QStringLiteral("Subcuenta"),
                                    .TituloEsp = 100});
  CampoDebe = CampoImporte(this, "CampoDebe", 2, "SALDEU", "Debe", 10, 188, true);
  CampoDebe->setToolTip(QStringLiteral("Importe Apertura Deudora"));
  CampoHaber = CampoImporte(this, "CampoHaber", 2, "SALACR", "Haber", 250, 188, true);
  CampoHaber->setToolTip(QStringLiteral("Importe Apertura Acreedora"));
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 220, .Width = 670, .Lineas = 12});
  Tabla1->setColumns({{QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                      {QStringLiteral("NOMCTA"), QString(), 300, Qt::AlignLeft},
                      {QStringLiteral("SALDEU"), QStringLiteral("Debe"), 110, Qt::AlignRight},
                      {QStringLiteral("SALACR"), QStringLiteral("Haber"), 110, Qt::AlignRight}});
  TotalDebe = CampoImporte(this, "TotalDebe", 1, "", "Debe", 10, 520, false);
  TotalHaber = CampoImporte(this, "TotalHaber", 1, "", "Haber", 230, 520, false);
  Descuadre = CampoImporte(this, "Descuadre", 1, "", "DESCUADRE", 450, 520, false);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 20,
                   .Botones = BotonesBarra1(),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Subcuenta,
                   .Construir = true});
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { VaciarLineas(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Subcuenta->OnAntesdeLeer = [this](QObject*) { ExpandirSubcuentaLedger(Subcuenta); };
  Subcuenta->OnSalidaconCambio = [this](QObject*) {
    const QString codigo = Subcuenta->Valor().toString().trimmed();
    if (codigo.isEmpty() || !LocalizarRegistro(415, codigo)) return;
    QVariant v;
    LeerCampo(415, QStringLiteral("NOM"), v);
    Nombre->setText(v.toString().trimmed());
  };
  CampoDebe->OnSalidaconCambio = [this](QObject*) { GrabarLinea(); };
  CampoHaber->OnExit = [this](QObject*) { GrabarLinea(); };
  QObject::connect(BotonAsiento, &QPushButton::clicked, this, [this] {
    const QString periodo = Periodo->Valor().toString().trimmed();
    const QString serie = Serie->Text().trimmed();
    const int numero = Documento->Valor().toInt();
    TAplicacion* a = ObtenerAplicacion();
    if (!a || periodo.isEmpty() || serie.isEmpty() || numero == 0) return;
    TPasoPantalla paso;
    paso.EjercicioPaso = periodo;
    paso.SeriePaso = serie;
    paso.NumeroPaso = numero;
    a->EntrarenOpcion(6, paso);
  });
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NumeroTemporal);
  FicheroTemporal =
      CrearTablaMemoria(QStringLiteral("Temporal174"), QStringLiteral("I_LIN*,S12_CTA,S40_NOMCTA,R_SALDEU,R_SALACR"));
  if (TAplicacion* a = ObtenerAplicacion()) Barra2->setAplicacion(a);
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Botones = BotonesBarra2(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = Subcuenta,
                   .Ultimo = true,
                   .Construir = true});
  Barra2->AsignarTemporalaBarra(FicheroTemporal, NumeroTemporal);
  Barra2->OnFuncion = [this](QObject*, int) {
    if (Barra2->Insertar) return;
    Barra2->BorradoMaestro(false);
    CalcularDescuadre();
  };
  Loaded();
}

TF174::~TF174() { Cerrar(); }

void TF174::Cerrar() { CerrarTemporalLedger(FicheroTemporal, NumeroTemporal); }

void TF174::showEvent(QShowEvent* Evento) {
  // Each show runs the steps of every activation; the first one then
  // sets the screen up (PrimeraVez).
  FormActivate();
  TFormulario::showEvent(Evento);
}

void TF174::FormActivate() {
  // Amounts rounded to cents whatever screen was active before.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
}

void TF174::PrimeraVez() {
  Periodo->Foco();
}

void TF174::VaciarLineas() {
  if (FicheroTemporal) FicheroTemporal->EmptyDataSet();
  Barra2->Inicializar(false, false);
}

TRegularizacion89 TF174::Lineas() const {
  TRegularizacion89 r;
  if (!FicheroTemporal) return r;
  for (FicheroTemporal->First(); !FicheroTemporal->Eof(); FicheroTemporal->Next())
    r.Lineas << TLineaRegularizacion89{int(FicheroTemporal->FieldByName(QStringLiteral("LIN"))->AsInteger()),
                                       FicheroTemporal->FieldByName(QStringLiteral("CTA"))->AsString().trimmed(),
                                       FicheroTemporal->FieldByName(QStringLiteral("NOMCTA"))->AsString().trimmed(),
                                       FicheroTemporal->FieldByName(QStringLiteral("SALDEU"))->AsFloat(),
                                       FicheroTemporal->FieldByName(QStringLiteral("SALACR"))->AsFloat()};
  std::sort(r.Lineas.begin(), r.Lineas.end(),
            [](const TLineaRegularizacion89& a, const TLineaRegularizacion89& b) { return a.Linea < b.Linea; });
  r.Totalizar();
  return r;
}

void TF174::CalcularDescuadre() {
  const TRegularizacion89 r = Lineas();
  TotalDebe->setValor(r.TotalDebe);
  TotalHaber->setValor(r.TotalHaber);
  Descuadre->setValor(r.Descuadre());
}

void TF174::MostrarAsiento(const TRegularizacion89& Asiento) {
  FicheroTemporal->EmptyDataSet();
  for (const TLineaRegularizacion89& l : Asiento.Lineas)
    InsertarRegistroConsulta(FicheroTemporal, QString::number(l.Linea) + kY + l.Cuenta + kY + l.Nombre + kY +
                                                  FormatearNumero(99, QString(), false, 0, l.Debe) + kY + FormatearNumero(99, QString(), false, 0, l.Haber));
  TotalDebe->setValor(Asiento.TotalDebe);
  TotalHaber->setValor(Asiento.TotalHaber);
  Descuadre->setValor(Asiento.Descuadre());
}

void TF174::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  if (!LeerPeriodoActualizado(codigo)) {
    MensajeAviso(QStringLiteral("Periodo contable inexistente"));
    Barra1->Inicializar(false, false);
    Periodo->Foco();
    return;
  }
  FechaInicial = PeriodoActual().FechaInicial;
  FechaFinal = PeriodoActual().FechaFinal;
  VaciarLineas();
  try {
    if (PeriodoActual().DocumentoCierre89 != 0) {
      LeerAsientoRegularizacion89();
      BotonAsiento->show();
    } else {
      BotonAsiento->hide();
      if (Confirmar(QStringLiteral("El asiento de Regularización de Grupos 8 y 9 no está calculado"),
                    QStringLiteral("¿Desea realizar el cálculo?"), true))
        CalcularRegularizacion89();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Barra2->Inicializar(false, false);
}

void TF174::CalcularRegularizacion89() {
  MostrarAsiento(::CalcularRegularizacion89(FechaInicial, FechaFinal, ParametrosActual().DigitosPlan));
}

void TF174::LeerAsientoRegularizacion89() {
  MostrarAsiento(::LeerAsientoRegularizacion89(Periodo->Valor().toString().trimmed()));
}

void TF174::GrabarLinea() {
  if (Subcuenta->Valor().toString().trimmed().isEmpty()) return;
  Barra2->Grabacion();
  // Hand edits refresh the totals, so that the unbalanced check and the
  // header's amount use the lines as they stand.
  CalcularDescuadre();
}

void TF174::Barra1AntesdeGrabar(bool& NoGrabar) {
  if (ProcesoBorrado) return;
  QString m1, m2;
  switch (ComprobarRegularizacion89(Periodo->Valor().toString().trimmed(), FechaFinal,
                                    ParametrosActual().SerieAutomatica, Lineas(), m1, m2)) {
    case c89Correcto:
      return;
    case c89Rechazado:
      MensajeAviso(m1, m2);
      NoGrabar = true;
      return;
    case c89Descuadrado:
      if (!Confirmar(m1, m2, false)) NoGrabar = true;
      return;
  }
}

void TF174::Barra1OtrosProcesos() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  QString serie = Serie->Text().trimmed();
  int documento = Documento->Valor().toInt();
  QString error;
  const bool hecho = ProcesoBorrado
                         ? BorrarRegularizacion89(periodo, serie, documento, error)
                         : ContabilizarRegularizacion89(periodo, FechaFinal, ParametrosActual().SerieAutomatica, serie,
                                                        documento, Lineas(), error);
  // A refusal rolls the period record's save back with it.
  if (!hecho) throw ErrorBaseDatos(error);
}

void TF174::Barra1Funcion(int Funcion) {
  if (Funcion != 2) return;
  const QString periodo = Periodo->Valor().toString().trimmed();
  if (periodo.isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar el periodo contable correspondiente"));
    return;
  }
  if (Serie->Text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("El asiento de Regularización de los Grupos 8 y 9 no está generado"));
    return;
  }
  if (QString m1, m2; !PeriodoModificable89(periodo, FechaFinal, m1, m2)) {
    MensajeAviso(m1, m2);
    return;
  }
  if (!Confirmar(QStringLiteral("¿Desea borrar el asiento de Regularización de los Grupos 8 y 9 ya generado?"),
                 QString(), false))
    return;
  VaciarLineas();
  ProcesoBorrado = true;
  Barra1->Grabacion();
  ProcesoBorrado = false;
  BotonAsiento->hide();
}
