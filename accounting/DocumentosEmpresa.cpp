/*
 * Keeps a company's documents in step between rows in the database and files in a folder. Loading
 * copies the rows into an edit list; saving reads the marks set on that list, does the work on the
 * files first and then replaces the rows. A row holds only a number and a description, so the
 * stored file is found again by rebuilding its name and searching the folder for it with whatever
 * extension it has. The transaction covers the rows alone, not the files. Deleting a company's
 * documents takes the numbers from the rows, so there too the files go before the rows.
 */
#include "accounting/DocumentosEmpresa.h"

#include <QDir>
#include <QFileInfo>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/FicherosGD.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"

namespace {

// Joins the parts of a row's key on insertion, which is why a description containing it is refused
// on saving.
const QChar kSep(0x00FF);
constexpr int kDocumentos = 457;

QString Campo(TClientDataSet* d, const char* c) { return d->FieldByName(QLatin1String(c))->AsString().trimmed(); }
// A mark counts only when the trimmed field is exactly one asterisk; empty or other text means not
// marked.
bool Marcado(TClientDataSet* d, const char* c) { return Campo(d, c) == QLatin1String("*"); }

// The name without its extension, and the extension with its dot in upper
// case.
void PartirNombre(const QString& Nombre, QString& Base, QString& Extension) {
  // Only the last dot splits: "acta.v2.pdf" gives "acta.v2" and ".PDF". A name without a dot is
  // all base, with an empty extension.
  const int punto = static_cast<int>(Nombre.lastIndexOf(QLatin1Char('.')));
  Base = punto < 0 ? Nombre : Nombre.left(punto);
  Extension = punto < 0 ? QString() : Nombre.mid(punto).toUpper();
}

bool Quitar(const QString& Carpeta, const QString& Nombre) {
  // An empty folder or name, or a name with a slash, deletes nothing and still counts as success,
  // so only a file directly inside the folder can be removed.
  if (Carpeta.isEmpty() || Nombre.isEmpty() || Nombre.contains(QLatin1Char('/'))) return true;
  const QString ruta = QDir(Carpeta).filePath(Nombre);
  return !QFileInfo(ruta).isFile() || QFile::remove(ruta);
}

}  // namespace

QString DefinicionDocumentos() {
  // Saving acts on four marks: BOR drops the row, BORGRA removes only its file, MODGRA brings in a
  // changed file, and DESCAR lets the stored file be looked for.
  return QStringLiteral("I_NUM*,S40_NOM,S255_NOMDOC,S10_EXTDOC,S1_BOR,S1_MODGRA,S1_BORGRA,S1_DESCAR,S255_NDORI,S10_EDORI");
}

QString NombreDocumentoEmpresa(const QString& Actual, const QString& Mostrada, int Numero, const QString& Extension) {
  return Actual + QStringLiteral("_CON_205_DOCUMENTO_") + Mostrada + QStringLiteral("_0_") + QString::number(Numero) +
         Extension.toUpper();
}

QString CarpetaDocumentosEmpresa() {
  const QString r = ParametrosActual().RutaGestionDocumental.trimmed();
  // The empty result is what callers test to skip all work on stored files.
  return r.isEmpty() ? QString() : RutaPlataforma(r);
}

QString CarpetaTemporalesDocumentos() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? RutaPlataforma(a->RutaTemporales) : QString();
}

QString LocalizarDocumento(const QString& Mostrada, int Numero, TLugarDocumento Lugar, QString& Extension) {
  const TAplicacion* a = ObtenerAplicacion();
  // Codes become file names: any other code names no document.
  if (!a || !CodigoEmpresaValido(a->BDatos) || !CodigoEmpresaValido(Mostrada) || Numero <= 0) return QString();
  const QString nombre = NombreDocumentoEmpresa(a->BDatos, Mostrada, Numero, Extension);
  if (Lugar == ldNinguno) return nombre;
  const QString carpeta = Lugar == ldDocumentos ? CarpetaDocumentosEmpresa() : CarpetaTemporalesDocumentos();
  if (carpeta.isEmpty()) return QString();
  // Built without an extension so that it can be compared with the base of each file name,
  // whatever the extension on disk.
  const QString base = NombreDocumentoEmpresa(a->BDatos, Mostrada, Numero, QString());
  QStringList hallados;
  // Sorted by name, so that when several extensions exist the same file is chosen each time.
  for (const QString& n : QDir(carpeta).entryList(QDir::Files, QDir::Name)) {
    QString b, e;
    PartirNombre(n, b, e);
    if (b.compare(base, Qt::CaseInsensitive) != 0) continue;
    if (!Extension.isEmpty() && e != Extension.toUpper()) continue;
    hallados << n;
  }
  if (hallados.isEmpty()) return QString();
  QString b;
  // Extension is written only on a hit; after a miss the caller's value is unchanged.
  PartirNombre(hallados.first(), b, Extension);
  return hallados.first();
}

void CargarDocumentosEmpresa(TClientDataSet* Lista, const QString& Codigo) {
  if (!Lista->Active()) Lista->Open();
  // Emptied before filling, so loading a second company replaces the first instead of adding to
  // it.
  Lista->EmptyDataSet();
  for (const TFilaDatos& fila : LeerFilasFichero(kDocumentos, QStringLiteral("NUM"), 0,
                                                 TCadenaFiltro(Igual(QStringLiteral("COD"), Codigo)))) {
    Lista->Append();
    // Only the number and the description are filled here; none of the mark fields is written.
    Lista->FieldByName(QStringLiteral("NUM"))->setValue(fila.value(QStringLiteral("NUM")).toInt());
    Lista->FieldByName(QStringLiteral("NOM"))->setValue(fila.value(QStringLiteral("NOM")).toString().trimmed());
    Lista->Post();
  }
}

void GrabarDocumentosEmpresa(TClientDataSet* Lista, const QString& Codigo, const TCopiaDocumento& Copiar) {
  if (!Lista || !CodigoEmpresaValido(Codigo)) return;
  if (!Lista->Active()) Lista->Open();
  // An empty function falls back to CopiarFichero; a caller can pass its own copy with the same
  // result codes.
  const TCopiaDocumento copiar = Copiar ? Copiar : TCopiaDocumento(CopiarFichero);
  const QString documentos = CarpetaDocumentosEmpresa();
  const QString temporales = CarpetaTemporalesDocumentos();
  AbrirMensajeProceso(QStringLiteral("Actualizando Gestión Documental..."), false);
  // Closes the progress window on every way out, including the exception thrown for a bad
  // description.
  struct TCerrar {
    ~TCerrar() { CerrarMensajeProceso(); }
  } cerrar;

  // The stored files of deleted documents, and of documents whose file was
  // removed.
  if (!documentos.isEmpty())
    for (Lista->First(); !Lista->Eof(); Lista->Next()) {
      // Needs DESCAR as well as a deletion mark: a row with BOR alone is skipped here and simply
      // left out of the rows written later.
      if (!((Marcado(Lista, "BOR") || Marcado(Lista, "BORGRA")) && Marcado(Lista, "DESCAR"))) continue;
      ActualizarMensajeProceso(QStringLiteral("Borrando documentos eliminados..."));
      QString extension;
      const QString guardado = LocalizarDocumento(Codigo, static_cast<int>(Lista->FieldByName(QStringLiteral("NUM"))->AsInteger()),
                                                  ldDocumentos, extension);
      if (guardado.isEmpty()) continue;
      Quitar(documentos, guardado);
      Quitar(temporales, guardado);
      QString base, e;
      PartirNombre(guardado, base, e);
      // The old name with an empty new one and a 0 notes a removal; the copy below passes 1 and
      // the new name.
      AnotarDocumentoGesDoc(base, e, QString(), 0, QString(), QString());
    }

  // The files of the documents kept, and the rows to write.
  QList<QPair<QString, QString>> filas;
  for (Lista->First(); !Lista->Eof(); Lista->Next()) {
    if (Marcado(Lista, "BOR")) continue;
    ActualizarMensajeProceso(QStringLiteral("Añadiendo documentos Nuevos..."));
    const int numero = static_cast<int>(Lista->FieldByName(QStringLiteral("NUM"))->AsInteger());
    if (!documentos.isEmpty() && Marcado(Lista, "MODGRA")) {
      QString anterior, extensionAnterior;
      // The old file is found and deleted by its own name because its extension may differ: a new
      // .PDF would not overwrite a stored .DOC. Its name is kept for the note made after the copy.
      if (Marcado(Lista, "DESCAR")) {
        QString extension;
        const QString guardado = LocalizarDocumento(Codigo, numero, ldDocumentos, extension);
        if (!guardado.isEmpty()) {
          Quitar(documentos, guardado);
          PartirNombre(guardado, anterior, extensionAnterior);
        }
      }
      const QString temporal = Campo(Lista, "NOMDOC");
      QString fichero, extension;
      PartirNombre(temporal, fichero, extension);
      // The stored name is the temporary one with its extension in upper case, "x.pdf" becoming
      // "x.PDF"; a file already there under that name is cleared first.
      Quitar(documentos, fichero + extension);
      int resultado = copiar(temporales, temporal, documentos, true, fichero + extension);
      if (resultado != 0) {
        // The progress window is closed while the messages are shown and opened again after the
        // switch, so the guard above still has one to close.
        CerrarMensajeProceso();
        const QString primera = QStringLiteral("No se puede añadir el documento ") + temporal;
        switch (resultado) {
          case 1: MensajeAviso(primera, QStringLiteral("No Existe el directorio Origen")); break;
          case 2: MensajeAviso(primera, QStringLiteral("No Existe el directorio Destino")); break;
          case 3: MensajeAviso(primera, QStringLiteral("No Existe el Fichero")); break;
          default:
            // Any code other than 0 to 3 is taken as an open file. The second attempt overwrites
            // resultado, so a successful retry is noted below like a first success.
            MensajeAviso(QStringLiteral("El documento ") + temporal + QStringLiteral(" esta abierto"),
                         QStringLiteral("Cierrelo y pulse ok para intentar guardarlo de nuevo"));
            resultado = copiar(temporales, temporal, documentos, true, fichero + extension);
            if (resultado != 0)
              MensajeAviso(QStringLiteral("no se puede añadir el documento ") + temporal,
                           QStringLiteral("Cierre el programa e intentelo de nuevo"));
            break;
        }
        AbrirMensajeProceso(QStringLiteral("Añadiendo fichero a la Gestión Documental..."), false);
      }
      if (resultado == 0) AnotarDocumentoGesDoc(anterior, extensionAnterior, temporal, 1, fichero, extension);
    }
    const QString descripcion = Campo(Lista, "NOM");
    // Thrown while the rows are still being gathered, before the transaction opens, so file 457
    // has not been touched.
    if (descripcion.contains(kSep))
      throw ErrorConversion(QStringLiteral("El valor del campo NOM no es válido"));
    // Gathered whether or not the copy succeeded: the description is stored even for a document
    // without a file.
    filas << qMakePair(Codigo + kSep + QString::number(numero), descripcion);
  }

  // The rows of the company replaced at once: all of them or none.
  TransaccionAsiento transaccion(TFicheroTransaccion{kDocumentos});
  // Everything under the code is deleted and the gathered rows inserted, so a row marked BOR
  // disappears by not being in filas. Confirmar must stay last, after every insertion.
  BorrarRegistros(kDocumentos, TCadenaFiltro(Igual(QStringLiteral("COD"), Codigo)));
  for (const auto& [clave, descripcion] : std::as_const(filas))
    InsertarRegistroMemo(kDocumentos, clave, QStringLiteral("NOM"), descripcion);
  transaccion.Confirmar();
}

void BorrarDocumentosEmpresa(const QString& Codigo) {
  if (!CodigoEmpresaValido(Codigo)) return;
  // The same filter reads the rows and deletes them, so both steps cover the same set.
  const TCadenaFiltro deLaEmpresa(Igual(QStringLiteral("COD"), Codigo));
  const QString documentos = CarpetaDocumentosEmpresa();
  if (!documentos.isEmpty()) {
    AbrirMensajeProceso(QStringLiteral("Borrando documentos asociados..."), false);
    // Lives only in this block, so the window is closed before the rows are deleted.
    struct TCerrar {
      ~TCerrar() { CerrarMensajeProceso(); }
    } cerrar;
    for (const TFilaDatos& fila : LeerFilasFichero(kDocumentos, QStringLiteral("NUM"), 0, deLaEmpresa)) {
      QString extension;
      const QString guardado =
          LocalizarDocumento(Codigo, fila.value(QStringLiteral("NUM")).toInt(), ldDocumentos, extension);
      if (guardado.isEmpty()) continue;
      Quitar(documentos, guardado);
      QString base, e;
      PartirNombre(guardado, base, e);
      AnotarDocumentoGesDoc(base, e, QString(), 0, QString(), QString());
    }
  }
  // Must follow the loop, which needs the rows for the document numbers. It also runs when no
  // documents folder is configured.
  BorrarRegistros(kDocumentos, deLaEmpresa);
}
