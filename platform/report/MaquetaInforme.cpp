/*
 * Turns each page named in a report's run order into one or more laid-out pages of marks. A page
 * starts with its background and the visible items outside data bands; its tables and data bands
 * then flow over it in item order. The growing output list is the state they share: every helper
 * draws on its last page, so a page has to be appended before anything is drawn. Amounts are
 * rounded to whole cents before they are summed and become text only when a line is written, so
 * printed totals agree with the printed rows.
 */
#include "platform/report/MaquetaInforme.h"

#include <QtMath>

QStringList TPaginaMaquetada::Textos() const {
  QStringList r;
  for (const TTrazo& t : Trazos)
    if (t.Clase == TTrazo::Texto) r << t.Cadena;
  return r;
}

// Matches the whole text exactly and gives the first such mark; the pointer reaches into Trazos
// and holds only while that list is unchanged.
const TTrazo* TPaginaMaquetada::Trazo(const QString& Cadena) const {
  for (const TTrazo& t : Trazos)
    if (t.Clase == TTrazo::Texto && t.Cadena == Cadena) return &t;
  return nullptr;
}

QString TextoCentimos(qint64 Centimos) {
  const bool negativo = Centimos < 0;
  // The sign comes off before the division, so -5 has quotient 0 and remainder 5 and is written
  // "-0,05".
  const qint64 a = negativo ? -Centimos : Centimos;
  QString enteros = QString::number(a / 100);
  // Dots go in from the right: "1234567" becomes "1234.567" at 4 and "1.234.567" at 1. Stopping
  // above 0 keeps a dot from leading the number.
  for (int i = enteros.size() - 3; i > 0; i -= 3) enteros.insert(i, QLatin1Char('.'));
  return (negativo ? QStringLiteral("-") : QString()) + enteros + QLatin1Char(',') +
         QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

namespace {

// The top and bottom margin (mm) of the pages a data band continues on.
constexpr double kMargenBanda = 10;

// Rounds rather than truncates, since 19.99 * 100.0 falls just under 1999 in binary; a value that
// does not read as a number counts as 0.
qint64 Centimos(const QVariant& v) { return qRound64(v.toDouble() * 100.0); }

TTrazo TrazoTexto(const TElementoInforme& e, const QRectF& caja, const QString& cadena, Qt::Alignment al) {
  TTrazo t;
  t.Clase = TTrazo::Texto;
  t.Nombre = e.Nombre;
  t.Caja = caja;
  t.Cadena = cadena;
  CopiarLetra(e, t);
  t.Alineacion = al;
  t.Color = e.Color;
  return t;
}

// The data band an item belongs to (directly or through a section), if
// any.
const TElementoInforme* BandaDatos(const TPaginaInforme& p, const TElementoInforme& e) {
  QString padre = e.Padre;
  // Climbs through sections and ordinary bands until it meets a band with Datos. The cap of 32
  // steps ends a ring of parents.
  for (int vueltas = 0; !padre.isEmpty() && vueltas < 32; ++vueltas) {
    const TElementoInforme* c = nullptr;
    // The address test needs e to be an item of p itself, not a copy. The loop has no break, so
    // among containers of one name the last counts.
    for (const TElementoInforme& x : p.Elementos)
      if (&x != &e && x.Nombre.compare(padre, Qt::CaseInsensitive) == 0 &&
          (x.Tipo == TTipoElemento::Banda || x.Tipo == TTipoElemento::Seccion))
        c = &x;
    if (!c) return nullptr;
    if (c->Tipo == TTipoElemento::Banda && !c->Datos.isEmpty()) return c;
    padre = c->Padre;
  }
  return nullptr;
}

// The marks of one item.
void TrazarElemento(const TElementoInforme& e, TPaginaMaquetada& m) {
  {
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
          // These corners give a rectangle of negative height, so the line from its top left to
          // its bottom right becomes the rising diagonal.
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
        // Thickness 0 hides a line, but a rectangle with a fill still gives its mark.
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

// The marks of every item of the page but its tables and the items of its
// data bands.
void TrazosFijos(const TPaginaInforme& p, TPaginaMaquetada& m) {
  for (const TElementoInforme& e : p.Elementos)
    if (p.Mostrado(e) && !BandaDatos(p, e)) TrazarElemento(e, m);
}

// A page of p's name, size and tray, with nothing drawn on it.
TPaginaMaquetada PaginaVacia(const TPaginaInforme& p) {
  TPaginaMaquetada m;
  m.Nombre = p.Nombre;
  m.Ancho = p.Ancho;
  m.Alto = p.Alto;
  m.Bandeja = p.Bandeja;
  return m;
}

// Overflowing tables use this too, so their continuation pages repeat the background and the fixed
// items, while data bands continue on a PaginaVacia.
TPaginaMaquetada PaginaNueva(const TPaginaInforme& p) {
  TPaginaMaquetada m = PaginaVacia(p);
  m.Fondo = p.ImagenFondo;
  TrazosFijos(p, m);
  return m;
}

// Flows the rows of table t; the first page is already in Salida. The
// rows of an annexed table follow each group of t in place of its totals.
void MaquetarTabla(const TPaginaInforme& p, const TElementoInforme& t, QList<TPaginaMaquetada>& Salida) {
  const double fondo = t.Arriba + t.Alto;
  // The top of the next row on the last page of Salida, moved down by linea and set back by
  // reservar.
  double y = t.Arriba;
  // Column widths come from tabla, but the left edge and the row height come from t, so annexed
  // rows keep the spacing of the table they follow.
  auto linea = [&](const TElementoInforme& tabla, const QStringList& celdas, bool negrita) {
    double x = t.Izquierda;
    for (int c = 0; c < tabla.Columnas.size(); ++c) {
      const TColumnaInforme& col = tabla.Columnas[c];
      const QString cadena = c < celdas.size() && c != tabla.ColumnaRegla ? celdas[c] : QString();
      if (!cadena.isEmpty() && col.Ancho > 0) {
        TTrazo tr = TrazoTexto(tabla, QRectF(x, y, col.Ancho, t.AltoFila), cadena, col.Alineacion | Qt::AlignVCenter);
        tr.Negrita = negrita || tabla.Negrita;
        Salida.last().Trazos << tr;
      }
      // Moves on for empty cells too, or the texts after them would shift left.
      x += col.Ancho;
    }
    y += t.AltoFila;
  };
  auto raya = [&](double Grosor) {
    TTrazo r;
    r.Clase = TTrazo::Linea;
    r.Nombre = t.Nombre;
    r.Caja = QRectF(t.Izquierda, y, t.Ancho, 0);
    r.Grosor = Grosor;
    Salida.last().Trazos << r;
  };
  auto cabecera = [&] {
    QStringList titulos;
    for (const TColumnaInforme& c : t.Columnas) titulos << c.Titulo;
    linea(t, titulos, true);
    raya(0.5);
  };
  // With t at 50, 20 high and rows of 5, the heading ends at 55 and rows start at 55, 60 and 65.
  // The next would end at 75, past 70, so it opens a page and the heading is repeated. The
  // tolerance absorbs rounding from the repeated additions. Nothing is tested again after the
  // break, so a row is placed even in a table too low for it.
  auto reservar = [&] {
    if (y + t.AltoFila <= fondo + 1e-6) return;
    Salida << PaginaNueva(p);
    y = t.Arriba;
    cabecera();
  };
  auto celda = [&](const TElementoInforme& tabla, int c, const QVariant& v) {
    if (tabla.Columnas[c].Importe) return TextoCentimos(Centimos(v));
    return v.toString();
  };
  auto fila = [&](const TElementoInforme& tabla, const QVariantList& valores) {
    QStringList celdas;
    for (int c = 0; c < tabla.Columnas.size(); ++c) celdas << celda(tabla, c, valores.value(c));
    // Room is made before the rule is drawn, so that a rule and its row stay on the same page.
    reservar();
    if (tabla.ColumnaRegla >= 0 && valores.value(tabla.ColumnaRegla).toString().trimmed() == QLatin1String("*"))
      raya(0.25);
    linea(tabla, celdas, false);
  };
  auto totales = [&](const QString& titulo, const QList<qint64>& sumas) {
    QStringList celdas;
    for (int c = 0; c < t.Columnas.size(); ++c)
      celdas << (t.Columnas[c].Total ? TextoCentimos(sumas[c]) : QString());
    // The title takes the first column even when that column is summed. MaquetarInforme skips
    // tables without columns, so index 0 exists.
    celdas[0] = titulo;
    reservar();
    linea(t, celdas, true);
  };
  const TElementoInforme* anexa = nullptr;
  if (!t.Anexa.isEmpty())
    for (const TElementoInforme& e : p.Elementos)
      if (e.Tipo == TTipoElemento::Tabla && &e != &t && e.Nombre.compare(t.Anexa, Qt::CaseInsensitive) == 0) anexa = &e;
  // Groups match by their text. With an annexed table the sums go unprinted, and a group that has
  // no rows there adds nothing.
  auto cierre = [&](const QString& valor, const QList<qint64>& sumas) {
    if (!anexa) {
      totales(t.TextoTotal + QLatin1Char(' ') + valor, sumas);
      return;
    }
    for (const QVariantList& f : anexa->Filas)
      if (anexa->ColumnaGrupo >= 0 && f.value(anexa->ColumnaGrupo).toString() == valor) fila(*anexa, f);
  };
  cabecera();
  const int n = t.Columnas.size();
  QList<qint64> grupo(n, 0), general(n, 0);
  QString valorGrupo;
  // Tells the first row apart from a group whose value is empty text.
  bool hayGrupo = false;
  for (const QVariantList& valores : t.Filas) {
    const QString g = t.ColumnaGrupo >= 0 ? valores.value(t.ColumnaGrupo).toString() : QString();
    // Rows must come already grouped: A, A, B, A closes three groups. Closing comes before this
    // row's amounts are added, because they belong to the next group.
    if (t.ColumnaGrupo >= 0 && hayGrupo && g != valorGrupo) {
      cierre(valorGrupo, grupo);
      grupo.fill(0);
    }
    valorGrupo = g;
    hayGrupo = true;
    for (int c = 0; c < n; ++c)
      if (t.Columnas[c].Total) {
        grupo[c] += Centimos(valores.value(c));
        general[c] += Centimos(valores.value(c));
      }
    fila(t, valores);
  }
  // No later row closes the last group, so it is closed here.
  if (t.ColumnaGrupo >= 0 && hayGrupo) cierre(valorGrupo, grupo);
  bool hayTotal = false;
  for (const TColumnaInforme& c : t.Columnas) hayTotal |= c.Total;
  if (hayTotal) totales(t.TextoTotal, general);
}

// Repeats the items of data band b once per row, one band's height below
// the other from the band's top; a row that does not fit above the page's
// bottom margin goes on a new page that holds only the band's rows, from
// the top margin down. The first page is already in Salida.
void MaquetarBandaDatos(const TPaginaInforme& p, const TElementoInforme& b, QList<TPaginaMaquetada>& Salida) {
  // Without a height every row would land on the same spot.
  if (b.Alto <= 0) return;
  QList<const TElementoInforme*> hijos;
  for (const TElementoInforme& e : p.Elementos)
    if (&e != &b && p.Mostrado(e) && BandaDatos(p, e) == &b) hijos << &e;
  double arriba = b.Arriba;
  for (const QVariantMap& fila : b.Registros) {
    // On a page 297 high the limit is 287: a band 30 high at 200 puts rows at 200 and 230, and the
    // third, which would end at 290, goes to 10 on a new page. The second test keeps a band taller
    // than the page from leaving an empty page before each row.
    if (arriba + b.Alto > p.Alto - kMargenBanda && arriba > kMargenBanda) {
      Salida << PaginaVacia(p);
      arriba = kMargenBanda;
    }
    for (const TElementoInforme* h : hijos) {
      TElementoInforme e = *h;
      // Keeps the item's offset inside the band: an item at 103 in a band at 100 lands at 13 when
      // the row starts at 10.
      e.Arriba = h->Arriba - b.Arriba + arriba;
      if (!h->Campo.isEmpty()) {
        // A field the row lacks gives empty text, and TrazarElemento then draws neither a text nor
        // a picture.
        const QString valor = fila.value(h->Campo).toString();
        if (e.Tipo == TTipoElemento::ImagenBMP || e.Tipo == TTipoElemento::ImagenJPEG)
          e.Imagen = valor.isEmpty() ? QImage() : QImage(valor);
        else
          e.Texto = valor;
      }
      TrazarElemento(e, Salida.last());
    }
    arriba += b.Alto;
  }
}

// True when another table of the page flows this one's rows.
bool Anexada(const TPaginaInforme& p, const TElementoInforme& t) {
  for (const TElementoInforme& e : p.Elementos)
    if (e.Tipo == TTipoElemento::Tabla && &e != &t && !e.Anexa.isEmpty() &&
        e.Anexa.compare(t.Nombre, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

}  // namespace

QList<TPaginaMaquetada> MaquetarInforme(const TInformeDefinido& Informe) {
  QList<TPaginaMaquetada> r;
  for (const QString& nombre : Informe.Orden) {
    // Pagina is not a const method, hence the cast; the page is only read here.
    const TPaginaInforme* p = const_cast<TInformeDefinido&>(Informe).Pagina(nombre);
    if (!p) continue;
    r << PaginaNueva(*p);
    // A table or band that follows one that overflowed starts at its own place on the last page
    // added.
    for (const TElementoInforme& e : p->Elementos) {
      if (e.Tipo == TTipoElemento::Tabla && p->Mostrado(e) && !e.Columnas.isEmpty() && !Anexada(*p, e))
        MaquetarTabla(*p, e, r);
      if (e.Tipo == TTipoElemento::Banda && !e.Datos.isEmpty() && p->Mostrado(e)) MaquetarBandaDatos(*p, e, r);
    }
  }
  return r;
}
