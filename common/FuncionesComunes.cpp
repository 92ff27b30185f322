#include "common/FuncionesComunes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cmath>

#include "platform/rtl/FormatoRegional.h"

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

QString Espacios(int Cantidad) { return Cantidad <= 0 ? QString() : QString(Cantidad, QLatin1Char(' ')); }

QString ReemplazarTexto(const QString& Texto, const QString& Buscado, const QString& Reemplazo) {
  if (Buscado.isEmpty()) return Texto;
  QString resultado = Texto;
  return resultado.replace(Buscado, Reemplazo);
}

QString Elemento(const QString& Texto, QChar Separador, int Indice) {
  if (Indice < 0) return QString();
  const QStringList partes = Texto.split(Separador);
  return Indice < partes.size() ? partes.at(Indice) : QString();
}

int NumeroElementos(const QString& Texto, QChar Separador, bool ContarFinal) {
  const int separadores = static_cast<int>(Texto.count(Separador));
  const int ultimo = static_cast<int>(Texto.lastIndexOf(Separador));
  const bool quedaTexto = ultimo < 0 ? !Texto.isEmpty() : ultimo + 1 < Texto.size();
  return separadores + ((quedaTexto || ContarFinal) ? 1 : 0);
}

QStringList DividirCadena(const QString& Texto, QChar Separador, QChar Comillas) {
  // Separators inside quotes are carried through the cut as "ÿ" and turned
  // back into the separator in each item.
  static const QChar kMarca(0x00FF);
  QString trabajo;
  trabajo.reserve(Texto.size());
  if (!Comillas.isNull()) {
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
  QStringList partes = trabajo.split(Separador);
  if (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
  for (QString& parte : partes) {
    if (!Comillas.isNull()) parte.replace(kMarca, Separador);
    resultado.append(parte);
  }
  return resultado;
}

QString PrefijarCamposFiltro(const QString& Condicion, const QString& Prefijo) {
  QString resultado;
  const int n = static_cast<int>(Condicion.size());
  auto siguienteEsParentesis = [&](int pos) { return pos < n && Condicion.at(pos) == QLatin1Char('('); };
  if (!Condicion.startsWith(QLatin1Char('('))) resultado.append(Prefijo);
  int i = 0;
  while (i < n) {
    if (Condicion.at(i) == QLatin1Char('(')) {
      resultado.append(QLatin1Char('('));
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
      resultado.append(Condicion.at(i));
      ++i;
    }
  }
  return resultado;
}

QString NombreMes(int Mes, bool Mayusculas) {
  static const char* const kMeses[] = {"Enero",  "Febrero", "Marzo",      "Abril",
                                       "Mayo",   "Junio",   "Julio",      "Agosto",
                                       "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  if (Mes < 1 || Mes > 12) return QString();
  const QString nombre = QString::fromLatin1(kMeses[Mes - 1]);
  return Mayusculas ? nombre.toUpper() : nombre;
}

QString EnteroATexto(qint64 Valor, int Ancho) {
  QString texto = QString::number(Valor);
  if (Ancho > 0) {
    if (texto.size() < Ancho) texto = QString(Ancho - texto.size(), QLatin1Char('0')) + texto;
    texto = texto.left(Ancho);
  }
  return texto;
}

qint64 TextoAEntero(const QString& Texto) {
  bool ok = false;
  const qint64 valor = Texto.trimmed().toLongLong(&ok);
  return ok ? valor : 0;
}

namespace {
double leerReal(const QString& texto, QChar decimal) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return 0.0;
  if (decimal != QLatin1Char('.')) {
    if (t.contains(QLatin1Char('.'))) return 0.0;
    t.replace(decimal, QLatin1Char('.'));
  }
  for (QChar c : t) {
    if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
          c == QLatin1Char('e') || c == QLatin1Char('E')))
      return 0.0;
  }
  bool ok = false;
  const double valor = t.toDouble(&ok);
  if (!ok || !std::isfinite(valor)) return 0.0;
  return valor;
}
}  // namespace

double TextoAReal(const QString& Texto) { return leerReal(Texto, FormatoRegional().SeparadorDecimal); }

double DecimalXSAReal(const QString& Texto) { return leerReal(Texto, QLatin1Char('.')); }

int CopiarFichero(const QString& Origen, const QString& Nombre, const QString& Destino, bool Copiar,
                  const QString& NuevoNombre) {
  auto conBarra = [](QString carpeta) {
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta.append(QLatin1Char('/'));
    return carpeta;
  };
  const QString origen = conBarra(Origen);
  const QString destino = conBarra(Destino);
  if (!QFileInfo(origen).isDir()) return 1;
  if (!QFileInfo(destino).isDir()) return 2;
  if (!QFileInfo::exists(origen + Nombre)) return 3;
  const QString objetivo = destino + NuevoNombre;
  if (QDir(origen) != QDir(destino) || Copiar) {
    if (QFileInfo::exists(objetivo) && QFileInfo(origen + Nombre) != QFileInfo(objetivo))
      QFile::remove(objetivo);
    if (!QFile::copy(origen + Nombre, objetivo)) return 4;
  } else {
    QFile::rename(origen + Nombre, objetivo);
  }
  QElapsedTimer espera;
  espera.start();
  while (!QFileInfo::exists(objetivo) && espera.elapsed() < 30000) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return 0;
}
