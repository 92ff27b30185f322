/*
 * Builds an entry form over one record per period, then adapts it to the year the period starts
 * in. Leaving the period entry with a change shows or hides the year-bound entries. After the bar
 * reads a record, a new one from 2014 on gets its instalments from the tax returns already filed.
 * The record bar, the period entry and the annex cycle share the work, so the constructor creates
 * them in that order and connects their handlers last.
 */
#include "corptax/P269.h"

#include <QEvent>
#include <QGroupBox>

#include "accounting/Periodos.h"
#include "controls/Entrada.h"
#include "corptax/CabeceraAnexo.h"
#include "corptax/CicloAnexo.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Groups differ only in top and height: left 4 and width 552 leave a margin of 4 on each side of
// the 560 wide form.
QGroupBox* Grupo(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Top, int Height) {
  auto* g = new QGroupBox(Titulo, Padre);
  g->setObjectName(Nombre);
  g->setGeometry(4, Top, 552, Height);
  return g;
}

}  // namespace

// Reads the rows into two arrays indexed by instalment, one for each kind of return, and adds them
// at the end. If the query does not open, both stay at zero and so does the result.
TArreglo<double, 1, 3> PagosFraccionados202(int Ano) {
  TArreglo<double, 1, 3> ordinaria{}, complementaria{};
  // One read of the year's returns, ordered by instalment and kind.
  const TConsultaAbierta c(AbrirConsulta(431, QStringLiteral("ANO,PER,TIPDEC"), QStringLiteral("PER,TIPDEC,IMP"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano)}));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const int per = c->FieldByName(QStringLiteral("PER"))->AsInteger();
      const int tipo = c->FieldByName(QStringLiteral("TIPDEC"))->AsInteger();
      // The arrays run from 1 to 3, so a row with another instalment number must be dropped before
      // it is used as an index.
      if (per < 1 || per > 3) continue;
      const double imp = c->FieldByName(QStringLiteral("IMP"))->AsFloat();
      // Assigned, not added: when two rows share instalment and kind, the last one read counts.
      if (tipo == 1) ordinaria[per] = imp;
      if (tipo == 2) complementaria[per] = imp;
    }
  TArreglo<double, 1, 3> r{};
  // Rounded once, after the sum: an ordinary 1000.00 and a complementary 250.50 give 1250.50.
  for (int i = 1; i <= 3; ++i) r[i] = RedondearImporte(ordinaria[i] + complementaria[i]);
  return r;
}

TF269::TF269(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F269"));
  setWindowTitle(QStringLiteral("Datos liquidación del impuesto"));
  resize(560, 509);
  // Sets Barra1 and Periodo, which are null until here; the code below dereferences both.
  CrearCabeceraAnexo(this, Barra1, Periodo);
  // Gives the amount entries one shape, so that a call states only the parent, name, column,
  // caption and top.
  const auto importe = [this](QWidget* Padre, const QString& Nombre, const char* Columna, const QString& Titulo,
                              int Top) {
    return new TEntrada(this, Padre,
                        {.Name = Nombre, .Left = 8, .Top = Top, .Barra = 1, .Field = QLatin1String(Columna),
                         .Tipo = Importe, .LongitudEdit = 15, .Titulo = Titulo, .TituloEsp = 390,
                         .EdicionWidth = 130});
  };
  QGroupBox* cuota = Grupo(this, QStringLiteral("GrupoCuota"), QStringLiteral("Cálculo cuota del ejercicio"), 78, 152);
  Retenciones = importe(cuota, QStringLiteral("Retenciones"), "RET", QStringLiteral("Retenciones e ingresos a cuenta"), 22);
  Retenciones3 = importe(cuota, QStringLiteral("Retenciones3"), "CUO1",
                         QStringLiteral("Retenciones e ingresos a cuenta AIE y UTE"), 48);
  Retenciones4 = importe(cuota, QStringLiteral("Retenciones4"), "CUO2",
                         QStringLiteral("Retenciones de premios de loterías y apuestas"), 74);
  Importe1 = importe(cuota, QStringLiteral("Importe1"), "IMP1",
                     QStringLiteral("Abono de deducciones I+D+ i (art. 44.2 L.I.S.)"), 100);
  Importe2 = importe(cuota, QStringLiteral("Importe2"), "IMP2",
                     QStringLiteral("Abono (D.A. 22ª L.I.S.) (a partir 1/1/2014)"), 126);
  QGroupBox* pagos = Grupo(this, QStringLiteral("GrupoPagos"), QStringLiteral("Pagos Fraccionados"), 236, 100);
  // Tops step by 26 within the group: 22, 48 and 74 for columns PAG1, PAG2 and PAG3.
  for (int i = 1; i <= 3; ++i)
    Pago[i] = importe(pagos, QStringLiteral("Pago%1").arg(i), ("PAG" + std::to_string(i)).c_str(),
                      QStringLiteral("Pago Fraccionado %1 Periodo").arg(i), 22 + (i - 1) * 26);
  QGroupBox* incremento = Grupo(this, QStringLiteral("GrupoIncremento"),
                                QStringLiteral("Incremento por pérdidas de beneficios fiscales"), 342, 74);
  Entrada1 = importe(incremento, QStringLiteral("Entrada1"), "INCPER",
                     QStringLiteral("Incremento por pérdida de beneficios fiscales"), 22);
  Entrada2 = importe(incremento, QStringLiteral("Entrada2"), "INTDEM", QStringLiteral("Intereses de demora"), 48);
  GrupoPrever = Grupo(this, QStringLiteral("GrupoPrever"), QStringLiteral("Plan Prever"), 422, 52);
  Plan = importe(GrupoPrever, QStringLiteral("Plan"), "PLAPRE", QStringLiteral("Importe deducción"), 22);

  // Applied after the entries exist, because Plan is handed over as the focus field and would
  // still be null earlier.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 169,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar"), QStringLiteral("Borrar"),
                                                   QStringLiteral("Nuevo registro")),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Plan,
                   .Construir = true});
  // The cycle receives the bar and the period entry by pointer, and calls the same year adjustment
  // as the entry's own handler.
  ciclo_ = std::make_unique<TCicloAnexo>(this, Barra1, Periodo, TCicloAnexo::TVariante{},
                                         [this] { PeriodoSalidaconCambio(); });
  ciclo_->ConectarBarra();
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };

  // FormCreate.
  OnShow = MostrarVentana;
  ciclo_->ConectarCierre();
  Loaded();
}

// Defined here, where TCicloAnexo is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
TF269::~TF269() = default;

void TF269::PrimeraVez() { ciclo_->Activar(); }

bool TF269::event(QEvent* Evento) {
  // Window events can arrive while the constructor is still running, when ciclo_ is null. The
  // event then goes on to the base form in either case.
  if (Evento->type() == QEvent::WindowActivate && Activada() && ciclo_) ciclo_->Activar();
  return TFormulario::event(Evento);
}

void TF269::PeriodoSalidaconCambio() {
  // LeerPeriodo comes first, since PeriodoActual is asked for the year right afterwards.
  LeerPeriodo(Periodo->Valor().toString().trimmed());
  const int ano = PeriodoActual().AnoInicial;
  Retenciones3->setVisible(ano >= 2012);
  Retenciones4->setVisible(ano >= 2012);
  GrupoPrever->setVisible(ano < 2009);
  // Without the last group the form ends below the third one, which reaches 342 + 74 = 416. A
  // period starting in 2012 shows Retenciones3 and Retenciones4, hides Importe1 and Importe2, and
  // gets height 455.
  resize(width(), ano >= 2009 ? 455 : 509);
  Importe1->setVisible(ano >= 2013);
  Importe2->setVisible(ano >= 2013);
}

void TF269::Barra1DespuesdeLeer() {
  // Only a proposed instalment stays closed; any other record is typed.
  for (int i = 1; i <= 3; ++i) Pago[i]->setEnabled(true);
  // An existing record keeps its stored instalments, and its entries stay open.
  if (!Barra1->Insertar) return;
  LeerPeriodo(Periodo->Valor().toString().trimmed());
  const int ano = PeriodoActual().AnoInicial;
  if (ano < 2014) return;
  const TArreglo<double, 1, 3> pagos = PagosFraccionados202(ano);
  for (int i = 1; i <= 3; ++i) {
    // A zero proposal does not overwrite the entry. The entry is then closed by its own value, so
    // one that already holds an amount is closed too.
    if (pagos[i] != 0) Pago[i]->setValor(pagos[i]);
    // A paid instalment is the return's, not typed.
    Pago[i]->setEnabled(Pago[i]->Valor().toDouble() == 0);
  }
  // The proposed values were not typed, so the bar is told that the new record has changes.
  Barra1->setHayModificacion(true);
}
