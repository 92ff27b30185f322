#include "common/FuncionesComunes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "platform/rtl/Reloj.h"

QString Izquierda(const QString& Texto, int Cantidad) {
  if (Cantidad <= 0) return QString();
  return Texto.left(Cantidad);
}

QString Subcadena(const QString& Texto, int Posicion, int Cantidad) {
  if (Posicion < 1) Posicion = 1;
  if (Posicion > Texto.size()) return QString();
  if (Cantidad == 0) return Texto.mid(Posicion - 1);
  if (Cantidad < 0) return QString();
  return Texto.mid(Posicion - 1, Cantidad);
}

QString AjustarLongitud(const QString& Texto, int Longitud) {
  if (Longitud <= 0) return QString();
  return Texto.leftJustified(Longitud, QLatin1Char(' '), true);
}

QString Espacios(int Cantidad) { return RepetirCaracter(QLatin1Char(' '), Cantidad); }

QString RepetirCaracter(QChar Caracter, int Cantidad) {
  return Cantidad <= 0 ? QString() : QString(Cantidad, Caracter);
}

QString ReemplazarTexto(const QString& Texto, const QString& Buscado, const QString& Reemplazo) {
  if (Buscado.isEmpty()) return Texto;
  QString resultado = Texto;
  return resultado.replace(Buscado, Reemplazo);
}

QString AnadirBarraRuta(const QString& Carpeta) {
  if (Carpeta.isEmpty() || Carpeta.endsWith(QLatin1Char('/'))) return Carpeta;
  return Carpeta + QLatin1Char('/');
}

int NumeroElementos(const QString& Texto, QChar Separador, bool ContarFinal) {
  const int separadores = static_cast<int>(Texto.count(Separador));
  const qsizetype ultimo = Texto.lastIndexOf(Separador);
  const bool quedaTexto = ultimo + 1 < Texto.size();
  return separadores + ((quedaTexto || ContarFinal) ? 1 : 0);
}

QString Elemento(const QString& Texto, QChar Separador, int Indice) {
  if (Indice < 0) return QString();
  const QStringList partes = Texto.split(Separador);
  return Indice < partes.size() ? partes.at(Indice) : QString();
}

QStringList DividirCadena(const QString& Texto, QChar Separador, QChar Comillas) {
  // Separators inside quotes are carried through the cut as "ÿ" and turned
  // back into the separator in each item (so a "ÿ" of the text also becomes
  // the separator).
  static const QChar kMarca(0x00FF);
  QString trabajo;
  if (!Comillas.isNull()) {
    trabajo.reserve(Texto.size());
    bool dentro = false;
    for (QChar c : Texto) {
      if (c == Comillas) {
        dentro = !dentro;
      } else if (dentro && c == Separador) {
        trabajo.append(kMarca);
      } else {
        trabajo.append(c);
      }
    }
  } else {
    trabajo = Texto;
  }
  QStringList resultado;
  if (trabajo.isEmpty()) return resultado;
  resultado = trabajo.split(Separador);
  if (resultado.last().isEmpty()) resultado.removeLast();
  if (!Comillas.isNull()) {
    for (QString& parte : resultado) parte.replace(kMarca, Separador);
  }
  return resultado;
}

QStringList DividirTexto(const QString& Texto, int Ancho, int Lineas) {
  QStringList lineas;
  for (int i = 0; i < Lineas; ++i) lineas.append(QString());
  QString resto = Texto;
  for (int i = 0; i < Lineas; ++i) {
    if (resto.size() <= Ancho) {
      lineas[i] = resto;
      break;
    }
    const qsizetype blanco = resto.left(qMax(Ancho, 0) + 1).lastIndexOf(QLatin1Char(' '));
    if (blanco >= 0) {
      lineas[i] = resto.left(blanco);
      resto = resto.mid(blanco + 1);
    } else {
      lineas[i] = resto.left(qMax(Ancho, 0));
      resto = resto.mid(qMax(Ancho, 0));
    }
  }
  return lineas;
}

QString CortarLineaTexto(const QString& Texto, int Posicion, int Ancho) {
  if (Posicion == 1) {
    QString linea = Izquierda(Texto, Ancho);
    for (qsizetype i = linea.size(); i < Texto.size() && Texto.at(i) != QLatin1Char(' '); ++i)
      linea.append(Texto.at(i));
    return linea;
  }
  // The previous line completed the word cut here: skip up to its end.
  const QString pieza = NormalizarTexto(Subcadena(Texto, Posicion, Ancho), 13, Ancho);
  const qsizetype blanco = pieza.indexOf(QLatin1Char(' '));
  return blanco < 0 ? QString() : pieza.mid(blanco + 1);
}

QString PrefijarCamposFiltro(const QString& Condicion, const QString& Prefijo) {
  QString resultado;
  const qsizetype n = Condicion.size();
  auto siguienteEsParentesis = [&](qsizetype pos) {
    return pos < n && Condicion.at(pos) == QLatin1Char('(');
  };
  if (!Condicion.startsWith(QLatin1Char('('))) resultado.append(Prefijo);
  qsizetype i = 0;
  bool entreComillas = false;
  while (i < n) {
    const QChar c = Condicion.at(i);
    if (c == QLatin1Char('\'')) entreComillas = !entreComillas;
    if (entreComillas || c == QLatin1Char('\'')) {
      resultado.append(c);
      ++i;
    } else if (c == QLatin1Char('(')) {
      resultado.append(c);
      if (!siguienteEsParentesis(i + 1)) resultado.append(Prefijo);
      ++i;
    } else if (Condicion.mid(i, 4) == QLatin1String(" OR ")) {
      resultado.append(QLatin1String(" OR "));
      if (!siguienteEsParentesis(i + 4)) resultado.append(Prefijo);
      i += 4;
    } else if (Condicion.mid(i, 4) == QLatin1String("AND ")) {
      resultado.append(QLatin1String("AND "));
      if (!siguienteEsParentesis(i + 4)) resultado.append(Prefijo);
      i += 4;
    } else {
      resultado.append(c);
      ++i;
    }
  }
  return resultado;
}

bool TieneValor(const QVariant& Valor) {
  switch (Valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return Valor.toLongLong() != 0;
    case QMetaType::QString:
      return !Valor.toString().trimmed().isEmpty();
    default:
      return true;
  }
}

void EsperarSegundos(int Segundos) {
  if (const TEsperador& esperador = EsperadorActual()) {
    esperador(Segundos);
    return;
  }
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() <= static_cast<qint64>(Segundos) * 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

namespace {

// A name from records or typed input names a file inside its folder, never
// a path.
bool esNombreSimple(const QString& nombre) {
  return !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) &&
         !nombre.contains(QLatin1Char('\\')) && nombre != QLatin1String(".") &&
         nombre != QLatin1String("..");
}

}  // namespace

int CopiarFichero(const QString& Origen, const QString& Nombre, const QString& Destino, bool Copiar,
                  const QString& NuevoNombre) {
  const QString origen = AnadirBarraRuta(Origen);
  const QString destino = AnadirBarraRuta(Destino);
  if (origen.isEmpty() || !QFileInfo(origen).isDir()) return 1;
  if (destino.isEmpty() || !QFileInfo(destino).isDir()) return 2;
  if (!esNombreSimple(Nombre) || !esNombreSimple(NuevoNombre)) return 3;
  const QString fuente = origen + Nombre;
  if (!QFileInfo(fuente).isFile()) return 3;
  const QString objetivo = destino + NuevoNombre;
  if (QDir(origen) != QDir(destino) || Copiar) {
    if (QFileInfo(fuente) == QFileInfo(objetivo)) return 4;
    // The copy goes to a temporary name beside the target and replaces it
    // only once whole, so a copy that fails leaves the old target.
    const QString temporal = objetivo + QStringLiteral(".copia");
    QFile::remove(temporal);
    if (!QFile::copy(fuente, temporal)) {
      QFile::remove(temporal);
      return 4;
    }
    if (QFileInfo::exists(objetivo) && !QFile::remove(objetivo)) {
      QFile::remove(temporal);
      return 4;
    }
    if (!QFile::rename(temporal, objetivo)) {
      QFile::remove(temporal);
      return 4;
    }
  } else if (!QFile::rename(fuente, objetivo)) {
    // A rename that fails is reported as such, at once.
    return 4;
  }
  // The copy and the rename are synchronous: the target is there now.
  return 0;
}
