#include "platform/report/MaquetaInforme.h"

#include <QtMath>

QStringList TPaginaMaquetada::Textos() const {
  QStringList r;
  for (const TTrazo& t : Trazos)
    if (t.Clase == TTrazo::Texto) r << t.Cadena;
  return r;
}

const TTrazo* TPaginaMaquetada::Trazo(const QString& Cadena) const {
  for (const TTrazo& t : Trazos)
    if (t.Clase == TTrazo::Texto && t.Cadena == Cadena) return &t;
  return nullptr;
}

QString TextoCentimos(qint64 Centimos) {
  const bool negativo = Centimos < 0;
  const qint64 a = negativo ? -Centimos : Centimos;
  QString enteros = QString::number(a / 100);
  for (int i = enteros.size() - 3; i > 0; i -= 3) enteros.insert(i, QLatin1Char('.'));
  return (negativo ? QStringLiteral("-") : QString()) + enteros + QLatin1Char(',') +
         QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

namespace {

qint64 Centimos(const QVariant& v) { return qRound64(v.toDouble() * 100.0); }

TTrazo TrazoTexto(const TElementoInforme& e, const QRectF& caja, const QString& cadena, Qt::Alignment al) {
  TTrazo t;
  t.Clase = TTrazo::Texto;
  t.Nombre = e.Nombre;
  t.Caja = caja;
  t.Cadena = cadena;
  t.Fuente = e.Fuente;
  t.Puntos = e.Puntos;
  t.Negrita = e.Negrita;
  t.Cursiva = e.Cursiva;
  t.Alineacion = al;
  t.Color = e.Color;
  return t;
}

// The marks of every item of the page but its tables.
void TrazosFijos(const TPaginaInforme& p, TPaginaMaquetada& m) {
  for (const TElementoInforme& e : p.Elementos) {
    if (!p.Mostrado(e)) continue;
    const QRectF caja(e.Izquierda, e.Arriba, e.Ancho, e.Alto);
    switch (e.Tipo) {
      case TTipoElemento::Texto:
      case TTipoElemento::Memo:
        if (!e.Texto.isEmpty()) {
          TTrazo t = TrazoTexto(e, caja, e.Texto, e.Alineacion);
          t.Ajustar = e.Tipo == TTipoElemento::Memo;
          m.Trazos << t;
        }
        break;
      case TTipoElemento::TextoRico:
        if (!e.Texto.isEmpty()) {
          TTrazo t = TrazoTexto(e, caja, e.Texto, e.Alineacion);
          t.Ajustar = t.Html = true;
          m.Trazos << t;
        }
        break;
      case TTipoElemento::Casilla: {
        // A frame, crossed when checked.
        TTrazo t;
        t.Clase = TTrazo::Rectangulo;
        t.Nombre = e.Nombre;
        t.Caja = caja;
        t.Color = e.Color;
        t.Grosor = e.Grosor;
        m.Trazos << t;
        if (e.Marcado) {
          t.Clase = TTrazo::Linea;
          t.Grosor = qMax(1.0, e.Grosor);
          m.Trazos << t;
          t.Caja = QRectF(caja.bottomLeft(), caja.topRight());
          m.Trazos << t;
        }
        break;
      }
      case TTipoElemento::ImagenJPEG:
      case TTipoElemento::ImagenBMP:
        if (!e.Imagen.isNull() && e.Ancho > 0 && e.Alto > 0) {
          TTrazo t;
          t.Clase = TTrazo::Imagen;
          t.Nombre = e.Nombre;
          t.Caja = caja;
          t.Figura = e.Imagen;
          m.Trazos << t;
        }
        break;
      case TTipoElemento::Rectangulo:
      case TTipoElemento::LineaH:
      case TTipoElemento::LineaV:
        if (e.Grosor > 0 || (e.Tipo == TTipoElemento::Rectangulo && e.Relleno.isValid())) {
          TTrazo t;
          t.Clase = e.Tipo == TTipoElemento::Rectangulo ? TTrazo::Rectangulo : TTrazo::Linea;
          t.Nombre = e.Nombre;
          t.Caja = e.Tipo == TTipoElemento::LineaH   ? QRectF(e.Izquierda, e.Arriba, e.Ancho, 0)
                   : e.Tipo == TTipoElemento::LineaV ? QRectF(e.Izquierda, e.Arriba, 0, e.Alto)
                                                     : caja;
          t.Color = e.Color;
          t.Relleno = e.Relleno;
          t.Grosor = e.Grosor;
          m.Trazos << t;
        }
        break;
      default:
        break;
    }
  }
}

TPaginaMaquetada PaginaNueva(const TPaginaInforme& p) {
  TPaginaMaquetada m;
  m.Nombre = p.Nombre;
  m.Ancho = p.Ancho;
  m.Alto = p.Alto;
  m.Fondo = p.ImagenFondo;
  m.Bandeja = p.Bandeja;
  TrazosFijos(p, m);
  return m;
}

// Flows the rows of table t; the first page is already in Salida.
void MaquetarTabla(const TPaginaInforme& p, const TElementoInforme& t, QList<TPaginaMaquetada>& Salida) {
  const double fondo = t.Arriba + t.Alto;
  double y = t.Arriba;
  auto linea = [&](const QStringList& celdas, bool negrita) {
    double x = t.Izquierda;
    for (int c = 0; c < t.Columnas.size(); ++c) {
      const TColumnaInforme& col = t.Columnas[c];
      const QString cadena = c < celdas.size() ? celdas[c] : QString();
      if (!cadena.isEmpty()) {
        TTrazo tr = TrazoTexto(t, QRectF(x, y, col.Ancho, t.AltoFila), cadena, col.Alineacion | Qt::AlignVCenter);
        tr.Negrita = negrita || t.Negrita;
        Salida.last().Trazos << tr;
      }
      x += col.Ancho;
    }
    y += t.AltoFila;
  };
  auto cabecera = [&] {
    QStringList titulos;
    for (const TColumnaInforme& c : t.Columnas) titulos << c.Titulo;
    linea(titulos, true);
    TTrazo raya;
    raya.Clase = TTrazo::Linea;
    raya.Nombre = t.Nombre;
    raya.Caja = QRectF(t.Izquierda, y, t.Ancho, 0);
    raya.Grosor = 0.5;
    Salida.last().Trazos << raya;
  };
  auto reservar = [&] {
    if (y + t.AltoFila <= fondo + 1e-6) return;
    Salida << PaginaNueva(p);
    y = t.Arriba;
    cabecera();
  };
  auto celda = [&](int c, const QVariant& v) {
    if (t.Columnas[c].Importe) return TextoCentimos(Centimos(v));
    return v.toString();
  };
  auto totales = [&](const QString& titulo, const QList<qint64>& sumas) {
    QStringList celdas;
    for (int c = 0; c < t.Columnas.size(); ++c)
      celdas << (t.Columnas[c].Total ? TextoCentimos(sumas[c]) : QString());
    celdas[0] = titulo;
    reservar();
    linea(celdas, true);
  };
  cabecera();
  const int n = t.Columnas.size();
  QList<qint64> grupo(n, 0), general(n, 0);
  QString valorGrupo;
  bool hayGrupo = false;
  for (const QVariantList& fila : t.Filas) {
    const QString g = t.ColumnaGrupo >= 0 ? fila.value(t.ColumnaGrupo).toString() : QString();
    if (t.ColumnaGrupo >= 0 && hayGrupo && g != valorGrupo) {
      totales(t.TextoTotal + QLatin1Char(' ') + valorGrupo, grupo);
      grupo.fill(0);
    }
    valorGrupo = g;
    hayGrupo = true;
    QStringList celdas;
    for (int c = 0; c < n; ++c) {
      celdas << celda(c, fila.value(c));
      if (t.Columnas[c].Total) {
        grupo[c] += Centimos(fila.value(c));
        general[c] += Centimos(fila.value(c));
      }
    }
    reservar();
    linea(celdas, false);
  }
  if (t.ColumnaGrupo >= 0 && hayGrupo) totales(t.TextoTotal + QLatin1Char(' ') + valorGrupo, grupo);
  bool hayTotal = false;
  for (const TColumnaInforme& c : t.Columnas) hayTotal |= c.Total;
  if (hayTotal) totales(t.TextoTotal, general);
}

}  // namespace

QList<TPaginaMaquetada> MaquetarInforme(const TInformeDefinido& Informe) {
  QList<TPaginaMaquetada> r;
  for (const QString& nombre : Informe.Orden) {
    const TPaginaInforme* p = const_cast<TInformeDefinido&>(Informe).Pagina(nombre);
    if (!p) continue;
    r << PaginaNueva(*p);
    for (const TElementoInforme& e : p->Elementos)
      if (e.Tipo == TTipoElemento::Tabla && p->Mostrado(e) && !e.Columnas.isEmpty()) MaquetarTabla(*p, e, r);
  }
  return r;
}
