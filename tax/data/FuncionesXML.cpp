#include "tax/data/FuncionesXML.h"

#include <QDir>
#include <QFileInfo>

#include "common/Errores.h"
#include "common/FicheroAgencia.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "platform/win/Rutas.h"
#include "platform/word/DocumentoWord.h"

namespace {

void avisoCreacion() {
  MensajeAviso(QStringLiteral("Se ha producido un error en la creación del fichero XML"),
               QStringLiteral("Revise la ruta de creación del fichero"));
}

}  // namespace

QString EscaparTextoXML(const QString& Texto) {
  QString s = Texto;
  s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  return s;
}

bool TextoAdmitidoXML(const QString& Texto) { return CaracteresXmlValidos(Texto) == Texto; }

bool TEscritorXML::CrearFicheroXML(const QString& Ruta, const QString& Nombre, bool Completo) {
  abierto = false;
  bytes.clear();
  elementoNoValido.clear();
  fichero.clear();
  QString nombre;
  if (Completo) {
    // The name is a plain one: nothing of it may lead out of the folder.
    if (!EsNombreFicheroPlano(Nombre)) {
      avisoCreacion();
      return true;
    }
    nombre = RutaPlataforma(Ruta + Nombre);
  } else {
    if (!EsNombreFicheroPlano(Nombre + QStringLiteral(".XML"))) {
      avisoCreacion();
      return true;
    }
    // The path builder folds the separator a folder ending in one would
    // double.
    nombre = RutaPlataforma(Ruta + QLatin1Char('/') + Nombre + QStringLiteral(".XML"));
  }
  const QFileInfo info(nombre);
  if (Ruta.isEmpty() || Nombre.isEmpty() || !info.dir().exists() || info.isDir()) {
    avisoCreacion();
    return true;
  }
  fichero = nombre;
  abierto = true;
  return false;
}

void TEscritorXML::comprobarAbierto() const {
  if (!abierto) throw ErrorFichero(QStringLiteral("No hay ningún fichero XML abierto"));
}

void TEscritorXML::linea(const QString& Texto) {
  comprobarAbierto();
  bytes += Texto.toUtf8();
  bytes += "\r\n";
}

void TEscritorXML::anotarValor(const QString& Nombre, const QString& Valor) {
  if (elementoNoValido.isEmpty() && !TextoAdmitidoXML(Valor)) elementoNoValido = Nombre;
}

void TEscritorXML::CabeceraXML() { linea(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")); }

void TEscritorXML::AbrirEtiqueta(const QString& Nombre) { linea(QLatin1Char('<') + Nombre + QLatin1Char('>')); }

void TEscritorXML::CerrarEtiqueta(const QString& Nombre) { linea(QStringLiteral("</") + Nombre + QLatin1Char('>')); }

void TEscritorXML::EscribirEtiquetaVacia(const QString& Nombre) {
  linea(QLatin1Char('<') + Nombre + QStringLiteral(" />"));
}

void TEscritorXML::EscribirElemento(const QString& Nombre, const QString& Valor) {
  comprobarAbierto();
  if (Valor.isEmpty()) return;
  anotarValor(Nombre, Valor);
  linea(QLatin1Char('<') + Nombre + QLatin1Char('>') + EscaparTextoXML(Valor) + QStringLiteral("</") + Nombre +
        QLatin1Char('>'));
}

void TEscritorXML::EscribirElementoFormateado(const QString& Nombre, const QString& Valor, int Tipo, int Ancho) {
  comprobarAbierto();
  if (Valor.isEmpty()) return;
  const QString normalizado = NormalizarTexto(Valor, Tipo, Ancho);
  anotarValor(Nombre, normalizado);
  linea(QLatin1Char('<') + Nombre + QLatin1Char('>') + EscaparTextoXML(normalizado) + QStringLiteral("</") + Nombre +
        QLatin1Char('>'));
}

bool TEscritorXML::CerrarFicheroXML() {
  comprobarAbierto();
  abierto = false;
  if (!elementoNoValido.isEmpty()) {
    MensajeAviso(QStringLiteral("Se ha producido un error en la creación del fichero XML"),
                 QStringLiteral("El elemento ") + elementoNoValido +
                     QStringLiteral(" contiene un carácter que no se puede escribir en XML"));
    return true;
  }
  if (GrabarBytesFichero(fichero, bytes) != TGrabacionFichero::Grabado) {
    avisoCreacion();
    return true;
  }
  return false;
}
