/*
 * Edits the 54 amounts of the corrections summary and keeps their totals up to date. Controls are
 * numbered in one order and the CAS columns of the file in another; ColumnaCasilla229 translates
 * between them and Columna does the reverse. On a change in any box, CalculoCasillas gathers the
 * amounts by column number, lets CalcularTotales229 work out the totals and writes only those
 * back. The record cycle is left to TCicloAnexo.
 */
#include "corptax/P229.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>

#include "controls/Entrada.h"
#include "corptax/CabeceraAnexo.h"
#include "corptax/CicloAnexo.h"
#include "data/Importes.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

QLabel* Etiqueta(QWidget* Padre, const QString& Texto, int Left, int Top) {
  auto* l = new QLabel(Texto, Padre);
  l->move(Left, Top);
  l->adjustSize();
  return l;
}

// Left edges of the four amount columns: increases and decreases of the year, then increases and
// decreases of the pending balance. The boxes are 110 wide, so neighbours need at least that
// distance.
constexpr int kColumnas[4] = {290, 410, 550, 670};
const char* const kFilas[5] = {"Por amortizaciones", "Por deterioros de valor", "Por pensiones",
                               "Por fondo de comercio", "Resto"};

}  // namespace

// The two orders differ only in the group of earlier years, where the controls have the total row
// last and the columns have it first. Control 27, the first row, is stored in CAS31, and control
// 47, the first total, in CAS27. Each column has exactly one control, which Columna depends on.
int ColumnaCasilla229(int Control) {
  if (Control >= 27 && Control <= 46) return Control + 4;
  if (Control >= 47 && Control <= 50) return Control - 20;
  return Control;
}

// The array is indexed by CAS column, not by control. Group totals come first because the grand
// totals add them. With c[7] = 100 and c[11] = 50 and the other rows empty, c[3] is 150; with c[1]
// = 20 and c[27] = 30, c[51] is then 200.
void CalcularTotales229(TArreglo<double, 1, 54>& c) {
  for (int k = 0; k < 4; ++k) {
    // Born in the year: rows 7.., 11.., 15.., 19.., 23..; earlier: 31.. to 47..
    c[3 + k] = RedondearImporte(c[7 + k] + c[11 + k] + c[15 + k] + c[19 + k] + c[23 + k]);
  }
  for (int k = 0; k < 4; ++k)
    c[27 + k] = RedondearImporte(c[31 + k] + c[35 + k] + c[39 + k] + c[43 + k] + c[47 + k]);
  c[51] = RedondearImporte(c[1] + c[3] + c[27]);
  c[52] = RedondearImporte(c[2] + c[4] + c[28]);
  // Only two terms here, since the permanent corrections have boxes for the year's increases and
  // decreases but none for a pending balance.
  c[53] = RedondearImporte(c[5] + c[29]);
  c[54] = RedondearImporte(c[6] + c[30]);
}

TF229::TF229(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F229"));
  setWindowTitle(QStringLiteral("Resumen correcciones resultado contable"));
  resize(800, 580);
  CrearCabeceraAnexo(this, Barra1, Periodo);
  Etiqueta(this, QStringLiteral("___Correcciones del ejercicio___"), kColumnas[0] + 4, 78);
  Etiqueta(this, QStringLiteral("Saldo pendiente a fin de ejercicio"), kColumnas[2] + 4, 78);
  for (int k = 0; k < 4; ++k)
    Etiqueta(this, k % 2 == 0 ? QStringLiteral("Aumentos") : QStringLiteral("Disminuciones"), kColumnas[k] + 4, 96);

  const auto grupo = [this](const QString& Nombre, const QString& Titulo, int Top, int Filas) {
    auto* g = new QGroupBox(Titulo, this);
    g->setObjectName(Nombre);
    g->setGeometry(4, Top, 792, Filas * 24 + 28);
    return g;
  };
  // Control picks the place in Casilla and, through ColumnaCasilla229, the file column; Columna is
  // just the horizontal position, 0 to 3.
  const auto importe = [this](QWidget* Padre, int Control, int Columna, int Top) {
    Casilla[Control] =
        new TEntrada(this, Padre,
                     {.Name = QStringLiteral("Casilla%1").arg(Control), .Left = kColumnas[Columna], .Top = Top,
                      .Barra = 1, .Field = QStringLiteral("CAS%1").arg(ColumnaCasilla229(Control)), .Tipo = Importe,
                      .LongitudEdit = 15, .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 110});
  };

  QGroupBox* permanentes = grupo(QStringLiteral("GrupoPermanentes"),
                                 QStringLiteral("Correcciones permanentes del ejercicio (excluidas correcciones I. "
                                                "Sociedades)"),
                                 116, 1);
  importe(permanentes, 1, 0, 22);
  importe(permanentes, 2, 1, 22);

  // A temporary group: its five rows and the total row, the controls
  // numbered from Primero (the total's first when TotalPrimero).
  const auto temporal = [&](const QString& Nombre, const QString& Titulo, int Top, int Primero, bool TotalPrimero) {
    QGroupBox* g = grupo(Nombre, Titulo, Top, 6);
    int control = Primero;
    // Each call uses up four control numbers, while n sets only the height. The order of the calls
    // therefore decides the numbering: the first group gives 3 to 6 to its total and 7 to 26 to
    // its rows, the second gives 27 to 46 to its rows and 47 to 50 to its total. The total is
    // drawn at the bottom in both.
    const auto fila = [&](int n) {
      const int top = 22 + n * 24;
      for (int k = 0; k < 4; ++k) importe(g, control++, k, top);
    };
    if (TotalPrimero) fila(5);
    for (int n = 0; n < 5; ++n) {
      Etiqueta(g, QString::fromUtf8(kFilas[n]), 8, 25 + n * 24);
      fila(n);
    }
    if (!TotalPrimero) fila(5);
    Etiqueta(g, QStringLiteral("TOTAL"), 8, 25 + 5 * 24);
  };
  temporal(QStringLiteral("GrupoEjercicio"), QStringLiteral("Correcciones temporarias con origen en el ejercicio"), 170,
           3, true);
  temporal(QStringLiteral("GrupoAnteriores"),
           QStringLiteral("Correcciones temporarias con origen en ejercicios anteriores"), 346, 27, false);
  QGroupBox* total = grupo(QStringLiteral("GrupoTotal"),
                           QStringLiteral("TOTAL correcciones al resultado de la cuenta de pérdidas y ganancias"), 522,
                           1);
  Etiqueta(total, QStringLiteral("TOTAL"), 8, 25);
  for (int k = 0; k < 4; ++k) importe(total, 51 + k, k, 22);
  // The calculated boxes cannot be typed in. The list holds column numbers, so it goes through
  // Columna, and all 54 boxes must exist by now.
  for (int c : {3, 4, 5, 6, 27, 28, 29, 30, 51, 52, 53, 54}) Columna(c)->setEnabled(false);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 149,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar"), QStringLiteral("Borrar"),
                                                   QStringLiteral("Nuevo registro")),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Casilla[1],
                   .Construir = true});
  ciclo_ = std::make_unique<TCicloAnexo>(this, Barra1, Periodo,
                                         TCicloAnexo::TVariante{.AvisaDesdeMenu = false, .ReleeDesdeMenu = true});
  ciclo_->ConectarBarra();
  for (int i = 1; i <= 54; ++i) Casilla[i]->OnSalidaconCambio = [this](QObject*) { CalculoCasillas(); };

  // FormCreate.
  OnShow = MostrarVentana;
  ciclo_->ConectarCierre();
  Loaded();
}

TF229::~TF229() = default;

// Searches for the control whose column is Col, so Columna(27) returns Casilla[47]. A number
// outside 1 to 54 gives a null pointer.
TEntrada* TF229::Columna(int Col) const {
  for (int i = 1; i <= 54; ++i)
    if (ColumnaCasilla229(i) == Col) return Casilla[i];
  return nullptr;
}

void TF229::PrimeraVez() { ciclo_->Activar(); }

bool TF229::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowActivate && Activada() && ciclo_) ciclo_->Activar();
  return TFormulario::event(Evento);
}

void TF229::CalculoCasillas() {
  TArreglo<double, 1, 54> c{};
  // Old totals are gathered too, but each is overwritten before any sum uses it.
  for (int i = 1; i <= 54; ++i) c[ColumnaCasilla229(i)] = Casilla[i]->Valor().toDouble();
  CalcularTotales229(c);
  // The same twelve columns that are disabled in the constructor; the two lists have to change
  // together. The boxes the user fills in are not written.
  for (int col : {3, 4, 5, 6, 27, 28, 29, 30, 51, 52, 53, 54}) Columna(col)->setValor(c[col]);
}
