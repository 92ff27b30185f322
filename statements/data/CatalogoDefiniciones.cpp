/*
 * Parses four built-in text tables into one in-memory catalogue and answers lookups on it by kind,
 * line number, field name or breakdown tag. The catalogue is built on the first lookup and never
 * changes afterwards, so the pointers and references handed out stay valid and callers must not
 * delete them. Lookups are linear scans in table order, and the first match wins.
 */
#include "statements/data/CatalogoDefiniciones.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

// The headings and lines of every kind, the kinds, the breakdown dialogs
// and the annex grids (CatalogoDefiniciones.txt, CatalogoTipos.txt,
// CatalogoDesgloses.txt and CatalogoRejillas.txt, each built in as one
// text).
extern const char* const kTextoCatalogoDefiniciones;
extern const char* const kTextoCatalogoTipos;
extern const char* const kTextoCatalogoDesgloses;
extern const char* const kTextoCatalogoRejillas;

namespace {

// The lines of a built-in table, its "#" notes left out.
QStringList LineasTabla(const char* Texto) {
  QStringList r;
  for (const QString& linea : QString::fromUtf8(Texto).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!linea.startsWith(QLatin1Char('#'))) r << linea;
  return r;
}

QList<int> Numeros(const QString& Lista) {
  QList<int> r;
  // A part that is not a number becomes 0, and an empty text gives one 0 rather than an empty
  // list.
  for (const QString& n : Lista.split(QLatin1Char(','))) r << n.toInt();
  return r;
}

// A kind from its line: KIND|prefix|family page|family title|notebook|
// page|page title.
TTipoCatalogo T(const QString& Linea) {
  const QStringList p = Linea.split(QLatin1Char('|'));
  TTipoCatalogo t;
  // Splitting always yields a first part, so at(0) is safe to read; the later fields go through
  // value(), which gives an empty text when a line is cut short.
  t.Tipo = p.at(0).toInt();
  t.Prefijo = p.value(1);
  t.PaginaFamilia = p.value(2);
  t.TituloFamilia = p.value(3);
  t.Cuaderno = p.value(4);
  t.Pagina = p.value(5);
  t.TituloPagina = p.value(6);
  const int Tipo = t.Tipo;
  const bool anexo = Tipo == 50 || Tipo == 60 || Tipo == 70;
  t.Caracteres = anexo ? 255 : 150;
  t.Mayusculas = !anexo;
  t.Columnas = Tipo == 20 || Tipo == 22 || Tipo == 23 || Tipo == 27 || Tipo == 30 || Tipo == 34;
  return t;
}

// The indentation a caption's numbering gives: "A)" 0, "A-1)" and roman
// numerals 1, "1." 2, "a)" and "- " 3, "a1)" 4; plain texts 0.
int Sangria(const QString& Texto) {
  // Static, so the expressions are built once and not for each row. Each pattern needs the blank
  // after the mark: "12. X" gives 2 but "12.X" gives 0.
  static const QList<std::pair<QRegularExpression, int>> reglas = {
      {QRegularExpression(QStringLiteral("^[A-Z]-?\\d\\) ")), 1},
      {QRegularExpression(QStringLiteral("^[A-Z]\\) ")), 0},
      {QRegularExpression(QStringLiteral("^[IVX]+\\. ")), 1},
      {QRegularExpression(QStringLiteral("^\\d+\\. ")), 2},
      {QRegularExpression(QStringLiteral("^[a-z] ?\\d\\) ")), 4},
      {QRegularExpression(QStringLiteral("^[a-z]\\) ")), 3},
      {QRegularExpression(QStringLiteral("^- ")), 3},
  };
  for (const auto& [regla, nivel] : reglas)
    if (regla.match(Texto).hasMatch()) return nivel;
  return 0;
}

struct TCatalogo {
  QList<TTipoCatalogo> Tipos;
  QMap<int, QList<TFilaCatalogo>> Filas;
  QList<TDesgloseCatalogo> Desgloses;
};

void AnadirFila(QList<TFilaCatalogo>& Filas, int Tipo, int Numero, const QString& Texto) {
  TFilaCatalogo f;
  f.Tipo = Tipo;
  f.Numero = Numero;
  f.Texto = Texto;
  f.Sangria = Sangria(Texto);
  Filas << f;
}

// The order of the passes sets the order of the rows: breakdown lines are appended last, which
// keeps them behind the kind's own headings and lines.
TCatalogo Construir() {
  TCatalogo c;
  for (const QString& linea : LineasTabla(kTextoCatalogoTipos)) c.Tipos << T(linea);

  // The statement lines.
  int tipo = 0;
  // A small state machine: "@" followed by a number switches the current kind, "=" adds a heading
  // with number 0, and anything else is NUM|caption|extra for the current kind. The extra is
  // either the word "oculta" or the tag of a breakdown button; when absent it converts to 0,
  // meaning no button.
  for (const QString& linea : LineasTabla(kTextoCatalogoDefiniciones)) {
    if (linea.startsWith(QLatin1Char('@'))) {
      tipo = linea.mid(1).toInt();
      continue;
    }
    if (linea.startsWith(QLatin1Char('='))) {
      AnadirFila(c.Filas[tipo], tipo, 0, linea.mid(1));
      continue;
    }
    const QStringList p = linea.split(QLatin1Char('|'));
    AnadirFila(c.Filas[tipo], tipo, p.at(0).toInt(), p.value(1));
    if (p.value(2) == QLatin1String("oculta"))
      c.Filas[tipo].last().Oculta = true;
    else
      c.Filas[tipo].last().Desglose = p.value(2).toInt();
  }

  // The annex grids: KIND|terms|columns|rows "Formato Abreviado"|rows
  // "Formato Pyme".
  for (const QString& linea : LineasTabla(kTextoCatalogoRejillas)) {
    const QStringList p = linea.split(QLatin1Char('|'));
    const int tipo = p.at(0).toInt();
    const QStringList terminos = p.value(1).split(QLatin1Char(';'));
    const QStringList columnas = p.value(2).split(QLatin1Char(';'));
    QList<TFilaCatalogo>& filas = c.Filas[tipo];
    for (int t = 1; t <= 2; ++t) {
      AnadirFila(filas, tipo, 0, terminos.value(t - 1));
      for (int col = 0; col <= 2; ++col) {
        AnadirFila(filas, tipo, 0, columnas.value(col));
        // The row counter runs on from the abbreviated rows into the Pyme rows, so the two formats
        // of a column never share a number: after three abbreviated rows, the first Pyme row of
        // term 2, column 1 is 2 x 100 + 1 x 10 + 4 = 214. Both formats together must stay within
        // nine rows, as a tenth would carry into the next column's numbers.
        int fila = 1;
        AnadirFila(filas, tipo, 0, QStringLiteral("Formato Abreviado"));
        for (const QString& texto : p.value(3).split(QLatin1Char(';')))
          AnadirFila(filas, tipo, NumeroRejilla(t, col, fila++), texto);
        AnadirFila(filas, tipo, 0, QStringLiteral("Formato Pyme"));
        for (const QString& texto : p.value(4).split(QLatin1Char(';')))
          AnadirFila(filas, tipo, NumeroRejilla(t, col, fila++), texto);
      }
    }
  }

  // The breakdown dialogs and their hidden lines, after the kind's lines.
  // KINDS|tag|line beside the button, per kind|title|lines.
  for (const QString& linea : LineasTabla(kTextoCatalogoDesgloses)) {
    const QStringList p = linea.split(QLatin1Char('|'));
    const QList<int> tipos = Numeros(p.at(0));
    const QList<int> junto = Numeros(p.value(2));
    // One table line can serve several kinds, each getting its own dialog; the lists of kinds and
    // of neighbouring lines pair by position, and a missing neighbour becomes 0.
    for (qsizetype k = 0; k < tipos.size(); ++k) {
      TDesgloseCatalogo g;
      g.Tipo = tipos.at(k);
      g.Tag = p.value(1).toInt();
      g.Junto = junto.value(k);
      g.Titulo = p.value(3);
      // The lines are cut from the whole text after the fourth bar, not taken from p, because each
      // part holds a bar of its own between number and caption.
      for (QString parte : linea.section(QLatin1Char('|'), 4).split(QLatin1Char(';'))) {
        // A part starting with "+" belongs to one kind only: "+23 >105|X" is skipped unless the
        // dialog is for kind 23, and then goes on as ">105|X", an indented line with number 105
        // and caption X.
        if (parte.startsWith(QLatin1Char('+'))) {
          const qsizetype blanco = parte.indexOf(QLatin1Char(' '));
          if (parte.mid(1, blanco - 1).toInt() != g.Tipo) continue;
          parte = parte.mid(blanco + 1);
        }
        TLineaDesglose l;
        if (parte.startsWith(QLatin1Char('='))) {
          l.Texto = parte.mid(1);
        } else {
          l.Sangrada = parte.startsWith(QLatin1Char('>'));
          if (l.Sangrada) parte.remove(0, 1);
          const qsizetype barra = parte.indexOf(QLatin1Char('|'));
          l.Numero = parte.left(barra).toInt();
          l.Texto = parte.mid(barra + 1);
          // The same line is also stored as a hidden row of the kind, so that searches by number
          // find it. Its indentation comes from the ">" mark, not from the caption's numbering.
          TFilaCatalogo f;
          f.Tipo = g.Tipo;
          f.Numero = l.Numero;
          f.Texto = l.Texto;
          f.Sangria = l.Sangrada ? 1 : 0;
          f.Oculta = true;
          f.Junto = g.Junto;
          c.Filas[g.Tipo] << f;
        }
        g.Lineas << l;
      }
      c.Desgloses << g;
    }
  }
  return c;
}

const TCatalogo& Catalogo() {
  static const TCatalogo c = Construir();
  return c;
}

}  // namespace

const QList<TTipoCatalogo>& TiposCatalogo() { return Catalogo().Tipos; }

const TTipoCatalogo* TipoCatalogo(int Tipo) {
  for (const TTipoCatalogo& t : Catalogo().Tipos)
    if (t.Tipo == Tipo) return &t;
  return nullptr;
}

const QList<TFilaCatalogo>& FilasCatalogo(int Tipo) {
  static const QList<TFilaCatalogo> ninguna;
  // constFind leaves the shared map untouched for an unknown kind, and the static empty list gives
  // the returned reference something lasting to point to.
  const auto it = Catalogo().Filas.constFind(Tipo);
  return it == Catalogo().Filas.cend() ? ninguna : it.value();
}

QList<int> LineasCatalogo(int Tipo) {
  QList<int> r;
  for (const TFilaCatalogo& f : FilasCatalogo(Tipo))
    if (f.Numero > 0) r << f.Numero;
  return r;
}

const TFilaCatalogo* LineaCatalogo(int Tipo, int Numero) {
  // Headings carry number 0, so without this test a search for 0 would return the first heading.
  if (Numero <= 0) return nullptr;
  for (const TFilaCatalogo& f : FilasCatalogo(Tipo))
    if (f.Numero == Numero) return &f;
  return nullptr;
}

QString CampoCatalogo(int Tipo, int Numero) {
  // Only the kind is checked: a number that has no line still gets a name, and an unknown kind
  // gives an empty text.
  const TTipoCatalogo* t = TipoCatalogo(Tipo);
  return t ? t->Prefijo + QString::number(Numero) : QString();
}

bool LineaDeCampo(const QString& Campo, int& Tipo, int& Numero) {
  for (const TTipoCatalogo& t : Catalogo().Tipos) {
    if (!Campo.startsWith(t.Prefijo)) continue;
    const QString resto = Campo.mid(t.Prefijo.size());
    // Requiring a digit first rejects signs and blanks that toInt would accept. It also lets the
    // loop move on when one prefix is the beginning of a longer one.
    bool ok = !resto.isEmpty() && resto.at(0).isDigit();
    const int n = ok ? resto.toInt(&ok) : 0;
    // Comparing the number written back with the text rejects leading zeros: "0104" reads as 104
    // but does not match "104". Tipo and Numero are assigned only on success.
    if (ok && LineaCatalogo(t.Tipo, n) && QString::number(n) == resto) {
      Tipo = t.Tipo;
      Numero = n;
      return true;
    }
  }
  return false;
}

int TotalLineasCatalogo() {
  int n = 0;
  for (const TTipoCatalogo& t : Catalogo().Tipos) n += static_cast<int>(LineasCatalogo(t.Tipo).size());
  return n;
}

const TDesgloseCatalogo* DesgloseCatalogo(int Tipo, int Tag) {
  for (const TDesgloseCatalogo& d : Catalogo().Desgloses)
    if (d.Tipo == Tipo && d.Tag == Tag) return &d;
  return nullptr;
}

QList<const TDesgloseCatalogo*> DesglosesCatalogo(int Tipo) {
  QList<const TDesgloseCatalogo*> r;
  for (const TDesgloseCatalogo& d : Catalogo().Desgloses)
    if (d.Tipo == Tipo) r << &d;
  return r;
}
