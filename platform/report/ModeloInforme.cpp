/*
 * Looks up reports, pages and items by name, and builds a whole project from a JSON definition
 * file. The lookups ignore case, take the first match and return null when there is none; their
 * pointers reach into the model's lists and hold only until those lists change. Reading goes down
 * from reports to pages to items, each filled as a local value and then appended to its parent,
 * and one item of unknown type discards the whole project.
 */
#include "platform/report/ModeloInforme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The type must match as well as the name, so items of different types may share a name.
TElementoInforme* TPaginaInforme::Elemento(const QString& n, TTipoElemento Tipo) {
  for (TElementoInforme& e : Elementos)
    if (e.Tipo == Tipo && e.Nombre.compare(n, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

TInformeDefinido* TProyectoInforme::Informe(const QString& n, const QString& Familia) {
  // A report with an empty Familia is not matched here, as this loop runs only for a family that
  // is given; it is reached through the search by name alone.
  if (!Familia.isEmpty())
    for (TInformeDefinido& i : Informes)
      if (i.Nombre.compare(n, Qt::CaseInsensitive) == 0 && i.Familia.compare(Familia, Qt::CaseInsensitive) == 0)
        return &i;
  return Informe(n);
}

namespace {

bool EsContenedor(TTipoElemento t) {
  return t == TTipoElemento::Seccion || t == TTipoElemento::Banda || t == TTipoElemento::Resumen;
}

}  // namespace

bool TPaginaInforme::Mostrado(const TElementoInforme& e) const {
  if (!e.Visible) return false;
  QString padre = e.Padre;
  // The cap of 32 steps ends a ring of parents, which would otherwise loop forever.
  for (int vueltas = 0; !padre.isEmpty() && vueltas < 32; ++vueltas) {
    const TElementoInforme* p = nullptr;
    // There is no break, so among containers of one name the last decides.
    for (const TElementoInforme& c : Elementos)
      if (EsContenedor(c.Tipo) && c.Nombre.compare(padre, Qt::CaseInsensitive) == 0)
        p = &c;
    // A parent that names no container hides nothing.
    if (!p) break;
    if (!p->Visible) return false;
    padre = p->Padre;
  }
  return true;
}

TPaginaInforme* TInformeDefinido::Pagina(const QString& n) {
  for (TPaginaInforme& p : Paginas)
    if (p.Nombre.compare(n, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

// Unknown names are dropped and repeated ones kept, so a page can be produced twice. Nombres must
// not be Orden itself, which is emptied first.
void TInformeDefinido::PonerPaginas(const QStringList& Nombres) {
  Orden.clear();
  for (const QString& n : Nombres) {
    // Counts the pages accepted, not the names given.
    if (Orden.size() >= 50) break;
    // Stores the page's own spelling rather than the caller's.
    if (const TPaginaInforme* p = Pagina(n.trimmed())) Orden << p->Nombre;
  }
}

TInformeDefinido* TProyectoInforme::Informe(const QString& n) {
  for (TInformeDefinido& i : Informes)
    if (i.Nombre.compare(n, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

namespace {

// A missing or unknown word means left.
Qt::Alignment Alineacion(const QString& t, Qt::Alignment vertical) {
  if (t == QLatin1String("derecha")) return Qt::AlignRight | vertical;
  if (t == QLatin1String("centro")) return Qt::AlignHCenter | vertical;
  return Qt::AlignLeft | vertical;
}

// Type words are compared exactly, case included; r is left untouched when none matches.
bool Tipo(const QString& t, TTipoElemento& r) {
  static const QList<QPair<QString, TTipoElemento>> tabla = {
      {"texto", TTipoElemento::Texto},         {"memo", TTipoElemento::Memo},
      {"jpeg", TTipoElemento::ImagenJPEG},     {"bmp", TTipoElemento::ImagenBMP},
      {"rectangulo", TTipoElemento::Rectangulo}, {"lineah", TTipoElemento::LineaH},
      {"lineav", TTipoElemento::LineaV},       {"seccion", TTipoElemento::Seccion},
      {"banda", TTipoElemento::Banda},         {"tabla", TTipoElemento::Tabla},
      {"casilla", TTipoElemento::Casilla},     {"rico", TTipoElemento::TextoRico},
      {"resumen", TTipoElemento::Resumen}};
  for (const auto& [n, v] : tabla)
    if (n == t) {
      r = v;
      return true;
    }
  return false;
}

bool LeerElemento(const QJsonObject& o, TElementoInforme& e, QString& error) {
  e.Nombre = o.value("nombre").toString();
  // An item without a type fails too, since the empty word is not in the table. The type comes
  // first because the alignment, the data source and the table settings below depend on it.
  if (!Tipo(o.value("tipo").toString(), e.Tipo)) {
    error = QStringLiteral("tipo desconocido en '%1'").arg(e.Nombre);
    return false;
  }
  e.Izquierda = o.value("x").toDouble();
  e.Arriba = o.value("y").toDouble();
  e.Ancho = o.value("ancho").toDouble();
  e.Alto = o.value("alto").toDouble();
  e.Texto = o.value("texto").toString();
  // Passing the item's present value as the fallback keeps the model's default when the key is
  // absent; the position and size above fall back to 0 instead.
  e.Fuente = o.value("fuente").toString(e.Fuente);
  e.Puntos = o.value("puntos").toDouble(e.Puntos);
  e.Negrita = o.value("negrita").toBool();
  e.Cursiva = o.value("cursiva").toBool();
  e.Alineacion = Alineacion(o.value("alineacion").toString(),
                            e.Tipo == TTipoElemento::Memo ? Qt::AlignTop : Qt::AlignVCenter);
  // Set only when the key is present, so that the text stays black and, below, the fill stays
  // invalid, which means none.
  if (o.contains("color")) e.Color = QColor(o.value("color").toString());
  if (o.contains("relleno")) e.Relleno = QColor(o.value("relleno").toString());
  e.Grosor = o.value("grosor").toDouble(e.Grosor);
  e.Visible = o.value("visible").toBool(true);
  e.Padre = o.value("padre").toString();
  e.Etiqueta = o.value("etiqueta").toString();
  e.Marcado = o.value("marcado").toBool();
  // Rows of a data band are keyed by upper-case field names, and the layout looks this name up as
  // it stands.
  e.Campo = o.value("campo").toString().toUpper();
  if (e.Tipo == TTipoElemento::Banda) e.Datos = o.value("datos").toString();
  if (e.Tipo == TTipoElemento::Tabla) {
    for (const QJsonValue& v : o.value("columnas").toArray()) {
      const QJsonObject c = v.toObject();
      TColumnaInforme col;
      col.Titulo = c.value("titulo").toString();
      col.Ancho = c.value("ancho").toDouble(col.Ancho);
      col.Importe = c.value("importe").toBool();
      col.Total = c.value("total").toBool();
      col.Campo = c.value("campo").toString();
      // Importe has to be read before this, as it makes right the default side. No vertical part
      // is given because the table layout adds the centring itself.
      col.Alineacion = Alineacion(c.value("alineacion").toString(col.Importe ? "derecha" : "izquierda"), {});
      e.Columnas << col;
    }
    // Column numbers count from 0, so -1 stands for no group column.
    e.ColumnaGrupo = o.value("grupo").toInt(-1);
    e.AltoFila = o.value("altoFila").toDouble(e.AltoFila);
    e.TextoTotal = o.value("textoTotal").toString(e.TextoTotal);
    e.ColumnaRegla = o.value("regla").toInt(-1);
    e.Anexa = o.value("anexa").toString();
  }
  return true;
}

}  // namespace

std::unique_ptr<TProyectoInforme> LeerDefinicionInforme(const QString& Fichero, QString* Error) {
  QString error;
  // Every failure leaves through here with an empty pointer. Error may be null, and it is not
  // written on success.
  auto fallo = [&](const QString& e) {
    if (Error) *Error = e;
    return std::unique_ptr<TProyectoInforme>();
  };
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly)) return fallo(QStringLiteral("No se puede leer ") + Fichero);
  QJsonParseError e;
  const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &e);
  // A file whose top level is an array is refused as well.
  if (e.error != QJsonParseError::NoError || !d.isObject()) return fallo(Fichero + ": " + e.errorString());
  auto proyecto = std::make_unique<TProyectoInforme>();
  proyecto->Fichero = Fichero;
  const QDir carpeta = QFileInfo(Fichero).absoluteDir();
  // A missing or mistyped list reads as an empty array, so a definition without reports gives an
  // empty project, not a failure.
  for (const QJsonValue& vi : d.object().value("informes").toArray()) {
    const QJsonObject oi = vi.toObject();
    TInformeDefinido informe;
    informe.Nombre = oi.value("nombre").toString();
    informe.Familia = oi.value("familia").toString();
    for (const QJsonValue& vp : oi.value("paginas").toArray()) {
      const QJsonObject op = vp.toObject();
      TPaginaInforme pagina;
      pagina.Nombre = op.value("nombre").toString();
      pagina.Ancho = op.value("ancho").toDouble(pagina.Ancho);
      pagina.Alto = op.value("alto").toDouble(pagina.Alto);
      // A name holding a slash or backslash is kept but not loaded. Whether skipped or failed, a
      // background does not stop the reading.
      pagina.Fondo = op.value("fondo").toString();
      // A background is a plain file name beside the definition.
      if (!pagina.Fondo.isEmpty() && !pagina.Fondo.contains('/') && !pagina.Fondo.contains('\\') &&
          pagina.Fondo != QLatin1String(".."))
        pagina.ImagenFondo.load(carpeta.filePath(pagina.Fondo));
      for (const QJsonValue& ve : op.value("elementos").toArray()) {
        TElementoInforme elemento;
        // Returning here drops the reports read so far, so a caller gets a complete project or
        // none.
        if (!LeerElemento(ve.toObject(), elemento, error)) return fallo(Fichero + ": " + error);
        pagina.Elementos << elemento;
      }
      // Pages run in file order until PonerPaginas replaces the list.
      informe.Orden << pagina.Nombre;
      informe.Paginas << pagina;
    }
    proyecto->Informes << informe;
  }
  return proyecto;
}
