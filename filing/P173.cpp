#include "filing/P173.h"

#include <QGroupBox>
#include <QLabel>

#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"

namespace {

const TDescripcionAnexo& Descripcion173() {
  static const TDescripcionAnexo d = [] {
    TDescripcionAnexo r;
    r.Pantalla = 173;
    r.Documento = 25;
    r.Titulo = QStringLiteral("Información sobre derechos de emisión de gases de efecto invernadero");
    r.Informe = QStringLiteral("Memoria14");
    r.Paginas = {{QStringLiteral("Pagina2"), {1, 7}, {1, 0}, {1, 0}}};
    r.Fondo = QStringLiteral("Memoria14_");
    r.TituloPdf = QStringLiteral("Información sobre derechos de emisión de gases de efecto invernadero ejercicio ");
    r.NombrePdf = QStringLiteral("INVER");
    r.AnosConAviso = true;
    r.SinAnterior = true;
    return r;
  }();
  return d;
}

struct TFila173 {
  int Casilla;
  const char* Titulo;
  bool Total;
};
const TFila173 kMovimiento[] = {{600, "A) IMPORTE (BRUTO) AL INICIO DEL EJERCICIO", false},
                                {601, "(+) Entradas o adquisiciones", false},
                                {602, "(-) Enajenaciones y otras bajas", false},
                                {603, "B) IMPORTE (BRUTO) AL CIERRE DEL EJERCICIO", true},
                                {604, "C) CORRECCIONES DE VALOR POR DETERIORO INICIO EJERCICIO", false},
                                {605, "(+) Dotaciones", false},
                                {606, "(-) Aplicación y bajas", false},
                                {607, "D) CORRECCIONES DE VALOR POR DETERIORO CIERRE EJERCICIO", true}};
const TFila173 kOtra[] = {{608, "E) GASTOS EJERCICIO POR EMISION GASES EFECTO INVERNADERO", true},
                          {610, "(+) Por derechos de emisión transferidos a la cuenta de haberes", false},
                          {611, "(+) Por restantes derechos de emisión, adquiridos o generados", false},
                          {612, "(+) Cuantía que procede por déficits de derechos de emisión", false},
                          {613, "F) SUBVENCIONES RECIBIDAS POR DERECHOS DE EMISION", false},
                          {614, "Importe de las subvenciones imputadas a resultados como ingresos", false}};

}  // namespace

TF173::TF173(QWidget* Propietario) : TFormularioAnexoMemoria(Descripcion173(), Propietario) {
  Panel = PanelUnico();
  auto* g = new QGroupBox(QStringLiteral("DERECHOS DE EMISION DE GASES DE EEFCTO INVERNADERO"), Panel);
  g->setObjectName(QStringLiteral("GrupoEmision"));
  QLabel prueba(g);
  int ancho = 0;
  for (const auto* lista : {static_cast<const TFila173*>(kMovimiento), static_cast<const TFila173*>(kOtra)})
    for (int i = 0; i < (lista == kMovimiento ? 8 : 6); ++i)
      ancho = std::max(ancho, 16 + prueba.fontMetrics().horizontalAdvance(QString::fromUtf8(lista[i].Titulo)));
  const int x = 12 + ancho + 24;
  Rotulo(g, QStringLiteral("CONCEPTO"), 12, 24, 0, true);
  int y = 46;
  const auto filas = [&](const QString& Titulo, const TFila173* Filas, int n) {
    Rotulo(g, Titulo, 12, y + 3, 0, true);
    y += AltoFila;
    for (int i = 0; i < n; ++i) {
      const TFila173& f = Filas[i];
      Rotulo(g, QString::fromUtf8(f.Titulo), 12 + (f.Titulo[0] == '(' || f.Casilla == 614 ? 32 : 16), y + 3);
      TEntrada* e = NuevaCasilla(g, f.Casilla, x, y, f.Total);
      if (f.Casilla >= 600 && f.Casilla <= 602) e->OnSalidaconCambio = [this](QObject*) { CalculoTotales1(); };
      if (f.Casilla >= 604 && f.Casilla <= 606) e->OnSalidaconCambio = [this](QObject*) { CalculoTotales2(); };
      if (f.Casilla >= 610 && f.Casilla <= 612) e->OnSalidaconCambio = [this](QObject*) { CalculoTotales3(); };
      y += AltoFila;
    }
  };
  filas(QStringLiteral("1. Movimiento durante el ejercicio"), kMovimiento, 8);
  filas(QStringLiteral("2. Otra información"), kOtra, 6);
  g->setGeometry(8, 6, x + AnchoCasilla + 12, y + 8);
  Loaded();
}

void TF173::CalculoTotales1() { setImporte(603, Suma({600, 601, -602})); }
void TF173::CalculoTotales2() { setImporte(607, Suma({604, 605, -606})); }
void TF173::CalculoTotales3() { setImporte(608, Suma({610, 611, 612})); }
