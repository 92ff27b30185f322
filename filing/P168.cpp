#include "filing/P168.h"

#include <QLabel>
#include <QTabWidget>

#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"

namespace {

const TDescripcionAnexo& Descripcion168() {
  static const TDescripcionAnexo d = [] {
    TDescripcionAnexo r;
    r.Pantalla = 168;
    r.Documento = 23;
    r.Titulo = QStringLiteral("Otra información");
    r.Informe = QStringLiteral("Memoria12");
    r.Paginas = {{QStringLiteral("Pagina5"), {1, 10}, {1, 8}, {1, 0}}};
    r.Fondo = QStringLiteral("Memoria12_");
    r.TituloPdf = QStringLiteral("Otra información ");
    r.NombrePdf = QStringLiteral("OTRA");
    r.TextosMayusculas = true;
    return r;
  }();
  return d;
}

const char* const kCategorias[8] = {"Altos directivos",
                                    "Resto de personal directivo",
                                    "Técnicos y profesionales",
                                    "Empleados de tipo administrativo",
                                    "Comerciales, vendedores y similares",
                                    "Resto de personal cualificado",
                                    "Trabajadores no cualificados",
                                    "TOTAL EMPLEO MEDIO"};

}  // namespace

TF168::TF168(QWidget* Propietario) : TFormularioAnexoMemoria(Descripcion168(), Propietario) {
  // One panel in the place of the pages.
  Panel = PanelUnico();
  Rotulo(Panel, QStringLiteral("NUMERO MEDIO DE PERSONAS EMPLEADAS EN EL CURSO DEL EJERCICIO POR CATEGORIAS"), 8, 6, 0,
         true);
  QLabel prueba(Panel);
  int ancho = 0;
  for (const char* c : kCategorias)
    ancho = std::max(ancho, prueba.fontMetrics().horizontalAdvance(QString::fromUtf8(c)));
  const int x = 8 + ancho + 24;
  for (int i = 0; i < 8; ++i) {
    const int y = 40 + i * AltoFila;
    Rotulo(Panel, QString::fromUtf8(kCategorias[i]), 8, y + 3, 0, i == 7);
    TEntrada* e = NuevaCasilla(Panel, 701 + i, x, y, i == 7);
    e->OnSalidaconCambio = [this](QObject*) { CalculoTotales(); };
  }
  Loaded();
}

void TF168::CalculoTotales() { setImporte(708, Suma({701, 702, 703, 704, 705, 706, 707})); }
