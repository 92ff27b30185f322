#include "statements/data/Estados2014.h"

#include <QHash>

#include "common/Errores.h"

namespace {

bool Balance(const QString& Nombre) {
  return Nombre.startsWith(QLatin1String("CA")) || Nombre.startsWith(QLatin1String("CP"));
}

// The number of a box line on its side (CA07 7, CP07 7, C07 7).
int LineaDeLado(const QString& Nombre) { return Nombre.mid(Balance(Nombre) ? 2 : 1).toInt(); }

[[noreturn]] void FalloTabla(const QByteArray& Fila) {
  throw ErrorPrograma(QStringLiteral("Fila de tabla de estado no válida: ") + QString::fromUtf8(Fila));
}

}  // namespace

int NumeroLinea2014(const QString& Nombre) {
  return (Nombre.startsWith(QLatin1String("CP")) ? 100 : 0) + LineaDeLado(Nombre);
}

TTabla2014 LeerTabla2014(const char* Texto) {
  TTabla2014 t;
  auto textos = std::make_shared<std::deque<QByteArray>>();
  for (const QByteArray& fila : QByteArray(Texto).split('\n')) {
    if (fila.isEmpty() || fila.startsWith('#')) continue;
    if (fila.startsWith('=')) {
      const QList<QByteArray> p = fila.mid(1).split('|');
      if (p.size() != 2 || p.at(0).isEmpty() || p.at(1).isEmpty()) FalloTabla(fila);
      TTotalMiembro total{QString::fromLatin1(p.at(0)), {}};
      for (const QByteArray& l : p.at(1).split(',')) total.Componentes << QString::fromLatin1(l);
      t.Totales << total;
      continue;
    }
    const QList<QByteArray> p = fila.split('|');
    bool pagina = false;
    bool arriba = false;
    if (p.size() != 4 || p.at(0).isEmpty()) FalloTabla(fila);
    TFila2014 f{nullptr, nullptr, p.at(2).toInt(&pagina), p.at(3).toInt(&arriba)};
    if (!pagina || !arriba) FalloTabla(fila);
    textos->push_back(p.at(0));
    f.Linea = textos->back().constData();
    textos->push_back(p.at(1));
    f.Titulo = textos->back().constData();
    t.Filas << f;
  }
  t.Textos = std::move(textos);
  return t;
}

TMiembroEstado MiembroEstado2014(const TMiembroEstado& Base, const QList<TFila2014>& Filas, const TDatos2014& Datos) {
  TMiembroEstado m = Base;
  QHash<QString, const TFila2014*> filas;
  for (const TFila2014& f : Filas) filas.insert(QString::fromLatin1(f.Linea), &f);
  for (TLineaMiembro& l : m.Lineas) {
    if (const TFila2014* f = filas.value(l.Nombre)) {
      l.Titulo = QString::fromUtf8(f->Titulo);
      l.Pagina = f->Pagina;
    }
    if (l.Total) continue;
    // Every box line up to the last one transferred takes its own
    // definition line; none beyond it.
    l.Definicion = LineaDeLado(l.Nombre) <= Datos.UltimaLinea ? NumeroLinea2014(l.Nombre) : 0;
  }
  m.Pantalla = Datos.Pantalla;
  m.Paso = Datos.Paso;
  m.TextoProgreso = Datos.TextoProgreso;
  m.TextoProgresoActividad = Datos.TextoProgresoActividad;
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  m.Descarga = Datos.Descarga;
  m.CarpetaImpresion = Datos.CarpetaImpresion;
  m.Informe = Datos.Informe;
  m.Fondo = Datos.Fondo;
  m.FondoPorPagina = Datos.FondoPorPagina;
  m.Paginas = Datos.Paginas;
  m.EtiquetaEuros = Datos.EtiquetaEuros;
  m.AsuntoCorreo = Datos.AsuntoCorreo;
  m.NombrePdf = Datos.NombrePdf;
  m.SinContabilidad = TSinContabilidad::VeroVaOInstalacion;
  m.AvisoImpuestoGrabado = true;
  m.EnlaceImpuesto = true;
  m.MarcaCambio = false;
  m.NotasAnterior = true;
  m.PaginasImagen = true;
  m.PaginaUnica = false;
  m.CondicionEjercicio = true;
  m.LimpiarAlCalcular = true;
  m.SoloLineasPropias = true;
  m.LadosOcultos = m.Familia == TFamiliaCasillas::Balance;
  m.Lados = 0;
  m.PrefijoAno = QStringLiteral("Ejercicio ");
  m.FlujoDocumento = true;
  // Printing fills the text items each page of the pack's report holds.
  m.EtiquetasPorElementos = true;
  m.VaciarAlBorrar = true;
  m.SoloAnosImpuesto = true;
  return m;
}

TDisposicionPaginas DisposicionEstado2014(const QList<TFila2014>& Filas, const TPaginas2014& Paginas) {
  TDisposicionPaginas d;
  d.TipoAltura = Paginas.TipoAltura;
  d.AnchoVentana = Paginas.Ancho;
  d.XActual = Paginas.XActual;
  d.XAnterior = Paginas.XAnterior;
  d.XNotas = 668;
  d.AnchoImporte = Paginas.AnchoImporte.value(0, 96);
  d.AnchoNota = 79;
  d.AltoCasilla = 19;
  d.ArribaAnos = 34;
  d.ArribaNotas = 16;
  d.TituloNotas = QStringLiteral("NOTAS DE LA MEMORIA");
  for (int p = 1; p <= Paginas.Imagenes.size(); ++p) {
    TPaginaPantalla pg;
    pg.Alto = 750;
    pg.Imagen = Paginas.Imagenes.at(p - 1);
    pg.Foco = Paginas.Focos.value(p - 1);
    for (const TFila2014& f : Filas)
      if (f.Pagina == p)
        pg.Filas << TFilaPantalla{QString::fromLatin1(f.Linea), f.Arriba, Paginas.AnchoImporte.value(p - 1, 0)};
    d.Paginas << pg;
  }
  for (int p = 0; p < Paginas.Salidas.size(); ++p) {
    const QString foco = Paginas.Focos.value(p + 1);
    d.Salidas << TSalidaPagina{Paginas.Salidas.at(p).first, TCondicionSalida::NotasOcultas, p + 2, foco}
              << TSalidaPagina{Paginas.Salidas.at(p).second, TCondicionSalida::Siempre, p + 2, foco};
  }
  return d;
}
