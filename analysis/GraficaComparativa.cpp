#include "analysis/GraficaComparativa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "analysis/data/PresupuestoAnalisis.h"
#include "app/Aplicacion.h"
#include "platform/win/Rutas.h"

namespace {

constexpr TColor RGB(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }
constexpr int kAnchoImagen = 1600, kAltoImagen = 640;

}  // namespace

TDescripcionGrafica DescripcionGraficaComparativa(const RDatosGrafica& Datos, bool Mensual, int Barras,
                                                  bool Degradado) {
  TDescripcionGrafica d;
  d.Titulo = Datos.Titulo;
  d.TituloEjeIzquierdo = QStringLiteral("Euros");
  d.TituloEjeInferior = Mensual ? QStringLiteral("Meses") : QStringLiteral("Ejercicios");
  d.EjeInferiorInvertido = !Mensual;
  d.Leyenda = false;
  TSerieGrafica s;
  s.Titulo = QStringLiteral("Datos");
  s.Color = Datos.Tipo == 1 ? RGB(255, 0, 0) : RGB(95, 153, 84);
  s.Degradado = Degradado;
  QList<double> valores;
  for (int n = 1; n <= Barras && n <= 13; ++n) {
    s.Puntos << TPuntoGrafica{double(n), Datos.Importes[n], Datos.TitEjercicios[n], s.Color};
    valores << Datos.Importes[n];
  }
  d.LineaEjeInferior = LineaEjeVisible(valores);
  d.Series << s;
  return d;
}

void DibujarGraficaComparativa(TGrafica* Grafica, const RDatosGrafica& Datos, bool Mensual, int Barras,
                               bool Degradado) {
  const TDescripcionGrafica d = DescripcionGraficaComparativa(Datos, Mensual, Barras, Degradado);
  if (Grafica) {
    Grafica->Mostrar(d);
    Grafica->show();
  }
  if (Datos.NomFicGrafico.isEmpty()) return;
  QFile::remove(Datos.NomFicGrafico);
  QDir().mkpath(QFileInfo(Datos.NomFicGrafico).absolutePath());
  GuardarGraficaPNG(d, kAnchoImagen, kAltoImagen, Datos.NomFicGrafico);
}

QString FicheroGraficaComparativa(int Contador) {
  const TAplicacion* a = ObtenerAplicacion();
  const QString carpeta = a ? RutaPlataforma(a->RutaTemporales) : QDir::tempPath();
  const QString empresa = a ? a->BDatos.trimmed() : QString();
  return QDir(carpeta).filePath(empresa + QStringLiteral("_GRAF") + QString::number(Contador) + QStringLiteral(".png"));
}

QString LineaRangoComparativa(int FechaInicial, int FechaFinal) {
  const auto dm = [](int f) { return QStringLiteral("%1/%2").arg(f % 100).arg(f / 100 % 100); };
  return QStringLiteral("Del ") + dm(FechaInicial) + QStringLiteral(" al ") + dm(FechaFinal);
}

QString TituloMesComparativa(int Mes) { return Mes == 13 ? QStringLiteral("TOTAL") : EtiquetaMesPresupuesto(Mes); }
