#include "filing/P169.h"

#include <QGroupBox>
#include <QLabel>

#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"

namespace {

const TDescripcionAnexo& Descripcion169() {
  static const TDescripcionAnexo d = [] {
    TDescripcionAnexo r;
    r.Pantalla = 169;
    r.Documento = 24;
    r.Titulo = QStringLiteral("Información sobre medio ambiente");
    r.Informe = QStringLiteral("Memoria14");
    r.Paginas = {{QStringLiteral("Pagina1"), {1, 1}, {1, 1}, {1, 0}}};
    r.Fondo = QStringLiteral("Memoria14_");
    r.TituloPdf = QStringLiteral("Información sobre medioambiente ejercicio ");
    r.NombrePdf = QStringLiteral("AMBI");
    r.AnosConAviso = true;
    return r;
  }();
  return d;
}

// A row: its box (0 a caption alone), its caption, its indent and whether
// it is computed.
struct TFila169 {
  int Casilla;
  const char* Titulo;
  int Sangria;
  bool Total;
};
const TFila169 kFilas[] = {
    {501, "1. Valor contable", 1, false},
    {502, "2. Amortización acumulada", 1, false},
    {0, "3. Correcciones valorativas por deterioro", 1, false},
    {503, "3.1. Reconocidas en el ejercicio", 2, false},
    {504, "3.2. Acumuladas", 2, false},
    {505, "B) GASTOS PARA LA MEJORA Y PROTECCION DEL M. AMBIENTE", 0, false},
    {0, "C) RIESGOS CUBIERTOS POR PROVISIONES PARA ACT. MEDIOAMBIENTALES", 0, false},
    {0, "1. Provisión para actuaciones medioambientales, incluidas en provisiones", 1, false},
    {506, "Saldo al inicio del ejercicio", 2, false},
    {507, "(+) Dotaciones", 2, false},
    {508, "(-) Aplicaciones", 2, false},
    {509, "(+/-) Otros ajustes realizados:", 2, true},
    {510, "(+/-) Combinaciones de negocios", 3, false},
    {511, "(+/-) Variaciones por cambios de valoración", 3, false},
    {512, "(-) Excesos", 3, false},
    {513, "Saldo al cierre del ejercicio", 2, true},
    {514, "2. Derechos de reembolso reconocidos en el activo", 1, false},
    {515, "D) INVERSIONES EJERCICIO POR RAZONES MEDIOAMBIENTALES", 0, false},
    {516, "E) COMPENSACIONES A RECIBIR DE TERCEROS", 0, false},
};

}  // namespace

TF169::TF169(QWidget* Propietario) : TFormularioAnexoMemoria(Descripcion169(), Propietario) {
  Panel = PanelUnico();
  auto* g = new QGroupBox(QStringLiteral("A) ACTIVOS DE NATURALEZA MEDIAMBIENTAL"), Panel);
  g->setObjectName(QStringLiteral("GrupoMedioAmbiente"));
  QLabel prueba(g);
  int ancho = 0;
  for (const TFila169& f : kFilas)
    ancho = std::max(ancho, 16 * f.Sangria + prueba.fontMetrics().horizontalAdvance(QString::fromUtf8(f.Titulo)));
  const int x = 12 + ancho + 24;
  int y = 24;
  for (const TFila169& f : kFilas) {
    Rotulo(g, QString::fromUtf8(f.Titulo), 12 + 16 * f.Sangria, y + 3, 0, f.Sangria == 0);
    if (f.Casilla != 0) {
      TEntrada* e = NuevaCasilla(g, f.Casilla, x, y, f.Total);
      if (f.Casilla >= 510 && f.Casilla <= 512) e->OnSalidaconCambio = [this](QObject*) { CalculoTotales1(); };
      if (f.Casilla >= 506 && f.Casilla <= 508) e->OnSalidaconCambio = [this](QObject*) { CalculoTotales2(); };
    }
    y += 24;
  }
  g->setGeometry(8, 6, x + AnchoCasilla + 12, y + 8);
  Loaded();
}

void TF169::CalculoTotales1() {
  setImporte(509, Suma({510, 511, -512}));
  CalculoTotales2();
}

void TF169::CalculoTotales2() { setImporte(513, Suma({506, 507, -508, 509})); }
