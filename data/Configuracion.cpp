#include "data/Configuracion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/win/Rutas.h"

namespace {

// A line as read: its key, and the raw text after the first "=" (kept as it
// is by the rewrites, so a value holding another "=" loses nothing).
struct TLinea {
  QString clave;
  QString resto;
};

TLinea Partir(const QString& linea) {
  const int igual = linea.indexOf(QLatin1Char('='));
  if (igual < 0) return {linea, QString()};
  return {linea.left(igual), linea.mid(igual + 1)};
}

QString Unir(const TLinea& l) { return l.clave + QLatin1Char('=') + l.resto; }

// Files that may hold a password.
bool PuedeTenerContrasena(const QString& Nombre) {
  return Nombre == QLatin1String("CONFIG") || Nombre.startsWith(QLatin1String("INSTALL")) ||
         Nombre.endsWith(QLatin1String("_CT"));
}

bool NombrePlano(const QString& Nombre) {
  return !Nombre.isEmpty() && !Nombre.contains(QLatin1Char('/')) &&
         !Nombre.contains(QLatin1Char('\\')) && !Nombre.contains(QLatin1String("..")) &&
         !Nombre.contains(QChar(0));
}

// Disk and root of the current installation for a settings name.
bool DiscoActual(const QString& Nombre, QString& Disco, QString& Ruta) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  if (Nombre == QLatin1String("CONFIG")) {
    Disco = a->DiscoLocal;
    Ruta = a->RutaRaizLocal;
  } else {
    Disco = a->DiscoPrograma;
    Ruta = a->RutaRaiz;
  }
  return true;
}

QString FicheroActual(const QString& Nombre, bool CarpetaDatos) {
  QString disco, ruta;
  if (!DiscoActual(Nombre, disco, ruta)) return QString();
  return FicheroConfiguracion(disco, ruta, Nombre, false, CarpetaDatos);
}

QString LeerClave(const QString& Fichero, const QString& Clave) {
  if (Fichero.isEmpty()) return QString();
  for (const QString& linea : LeerLineasFichero(Fichero))
    if (ClaveLinea(linea) == Clave) return ValorLinea(linea);
  return QString();
}

QStringList LeerFiltrado(const QString& Fichero, const QString& FiltroClave,
                         const QString& FiltroValor) {
  QStringList resultado;
  if (Fichero.isEmpty()) return resultado;
  const bool prefijo = FiltroClave.startsWith(QLatin1Char('@'));
  const QString filtro = prefijo ? FiltroClave.mid(1) : FiltroClave;
  for (const QString& linea : LeerLineasFichero(Fichero)) {
    const QString clave = ClaveLinea(linea);
    const bool claveVale =
        FiltroClave.isEmpty() || (prefijo ? clave.startsWith(filtro) : clave == filtro);
    if (claveVale && (FiltroValor.isEmpty() || ValorLinea(linea).startsWith(FiltroValor)))
      resultado.append(linea);
  }
  return resultado;
}

// Appends one line; SoloSiExiste writes nothing when the file is missing.
void Anadir(const QString& Fichero, const QString& Nombre, const QString& Clave,
            const QString& Valor, bool SoloSiExiste) {
  if (Fichero.isEmpty()) return;
  const bool existe = QFileInfo::exists(Fichero);
  if (SoloSiExiste && !existe) return;
  QStringList lineas = LeerLineasFichero(Fichero);
  lineas.append(Clave + QLatin1Char('=') + Valor);
  // Appending to a file that exists and cannot be written is an error for
  // the caller; the file itself is left as it was.
  if (!EscribirLineasFichero(Fichero, lineas, PuedeTenerContrasena(Nombre)) && existe)
    throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + Fichero);
}

void GrabarClaves(const QString& Fichero, const QString& Nombre, const QStringList& Claves,
                  const QStringList& Valores, bool Anadir) {
  if (Fichero.isEmpty()) return;
  QList<TLinea> lineas;
  for (const QString& linea : LeerLineasFichero(Fichero)) lineas.append(Partir(linea));
  for (int i = 0; i < Claves.size(); ++i) {
    const QString valor = i < Valores.size() ? Valores[i] : QString();
    bool puesto = false;
    if (!Anadir) {
      for (TLinea& l : lineas) {
        if (l.clave == Claves[i]) {
          l.resto = valor;
          puesto = true;
          break;
        }
      }
    }
    if (!puesto) lineas.append({Claves[i], valor});
  }
  QStringList texto;
  for (const TLinea& l : lineas) texto.append(Unir(l));
  EscribirLineasFichero(Fichero, texto, PuedeTenerContrasena(Nombre));
}

// Exacta deletes the lines whose key equals Clave; otherwise every line
// that begins with Clave.
void Borrar(const QString& Fichero, const QString& Nombre, const QString& Clave, bool Exacta) {
  if (Fichero.isEmpty()) return;
  QStringList texto;
  for (const QString& linea : LeerLineasFichero(Fichero)) {
    const bool fuera = Exacta ? ClaveLinea(linea) == Clave : linea.startsWith(Clave);
    if (!fuera) texto.append(Unir(Partir(linea)));
  }
  EscribirLineasFichero(Fichero, texto, PuedeTenerContrasena(Nombre));
}

QString FicheroVersion(const QString& Disco, const QString& Ruta, const QString& Programa) {
  if (!NombrePlano(Programa)) return QString();
  return RutaPlataforma(Disco + Ruta + QLatin1Char('\\') + Programa + QStringLiteral("\\CONFIG\\") +
                        Programa + QStringLiteral("_V.VZK"));
}

}  // namespace

QString ClaveLinea(const QString& Linea) { return Partir(Linea).clave; }

QString ValorLinea(const QString& Linea) {
  const QString resto = Partir(Linea).resto;
  const int igual = resto.indexOf(QLatin1Char('='));
  return igual < 0 ? resto : resto.left(igual);
}

QStringList LeerLineasFichero(const QString& Fichero) {
  QFile f(Fichero);
  if (!f.exists()) return {};
  if (!f.open(QIODevice::ReadOnly))
    throw ErrorFichero(QStringLiteral("No se puede leer el fichero ") + Fichero);
  const QByteArray datos = f.readAll();
  if (f.error() != QFileDevice::NoError)
    throw ErrorFichero(QStringLiteral("No se puede leer el fichero ") + Fichero);
  QStringList lineas = QString::fromUtf8(datos).split(QLatin1Char('\n'));
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  for (QString& l : lineas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return lineas;
}

namespace {
TFabricaFicheroSeguro& fabricaFicheroSeguro() {
  static TFabricaFicheroSeguro fabrica;
  return fabrica;
}
}  // namespace

void EstablecerFabricaFicheroSeguro(TFabricaFicheroSeguro Fabrica) {
  fabricaFicheroSeguro() = std::move(Fabrica);
}

bool EscribirLineasFichero(const QString& Fichero, const QStringList& Lineas, bool Privado) {
  const bool nuevo = !QFileInfo::exists(Fichero);
  const TFabricaFicheroSeguro& fabrica = fabricaFicheroSeguro();
  std::unique_ptr<QSaveFile> fichero = fabrica ? fabrica(Fichero) : std::make_unique<QSaveFile>(Fichero);
  QSaveFile& f = *fichero;
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (Privado && nuevo) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QByteArray datos;
  for (const QString& l : Lineas) {
    datos.append(l.toUtf8());
    datos.append("\r\n");
  }
  if (f.write(datos) != datos.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

QString FicheroConfiguracion(const QString& Disco, const QString& Ruta, const QString& Nombre,
                             bool SeisCaracteres, bool CarpetaDatos) {
  if (!NombrePlano(Nombre)) return QString();
  const QString base = Disco + Ruta + QLatin1Char('\\');
  if (Nombre == QLatin1String("CONFIG") || Nombre == QLatin1String("INSTALL"))
    return RutaPlataforma(base + Nombre + QStringLiteral(".VZK"));
  if (CarpetaDatos && Nombre.size() > 7 && Nombre.startsWith(QLatin1String("INSTALL"))) {
    const TAplicacion* a = ObtenerAplicacion();
    const QString programa = a ? a->Aplicacion : QString();
    if (!NombrePlano(programa)) return QString();
    return RutaPlataforma(base + programa + QStringLiteral("\\DATOS\\") + Nombre +
                          QStringLiteral(".VZK"));
  }
  const QString carpeta = SeisCaracteres ? Nombre.left(6) : Nombre;
  return RutaPlataforma(base + carpeta + QLatin1Char('\\') + Nombre + QStringLiteral(".VZK"));
}

void LeerConfiguracionActual(const QString& Nombre, const QString& Clave, QString& Valor) {
  Valor.clear();
  Valor = LeerClave(FicheroActual(Nombre, false), Clave);
}

QStringList LeerFicheroConfiguracionActual(const QString& Nombre, const QString& FiltroClave,
                                           const QString& FiltroValor) {
  return LeerFiltrado(FicheroActual(Nombre, false), FiltroClave, FiltroValor);
}

void GrabarConfiguracionActual(const QString& Nombre, const QString& Clave, const QString& Valor) {
  Anadir(FicheroActual(Nombre, true), Nombre, Clave, Valor, false);
}

void GrabarClavesConfiguracionActual(const QString& Nombre, const QStringList& Claves,
                                     const QStringList& Valores, bool Anadir) {
  GrabarClaves(FicheroActual(Nombre, false), Nombre, Claves, Valores, Anadir);
}

void BorrarConfiguracionActual(const QString& Nombre, const QString& Clave) {
  const QString fichero = FicheroActual(Nombre, true);
  if (Clave.startsWith(QLatin1Char('@')))
    Borrar(fichero, Nombre, Clave.mid(1), true);
  else
    Borrar(fichero, Nombre, Clave, false);
}

void LeerConfiguracion(const QString& Disco, const QString& Ruta, const QString& Nombre,
                       QString& Valor, const QString& Clave) {
  Valor.clear();
  Valor = LeerClave(FicheroConfiguracion(Disco, Ruta, Nombre, true, true), Clave);
}

QStringList LeerFicheroConfiguracion(const QString& Disco, const QString& Ruta,
                                     const QString& Nombre, const QString& FiltroValor,
                                     const QString& FiltroClave) {
  return LeerFiltrado(FicheroConfiguracion(Disco, Ruta, Nombre, false, false), FiltroClave,
                      FiltroValor);
}

void GrabarConfiguracion(const QString& Disco, const QString& Ruta, const QString& Nombre,
                         const QString& Valor, const QString& Clave) {
  Anadir(FicheroConfiguracion(Disco, Ruta, Nombre, true, true), Nombre, Clave, Valor, true);
}

void GrabarClavesConfiguracion(const QString& Disco, const QString& Ruta, const QString& Nombre,
                               bool Anadir, const QStringList& Valores, const QStringList& Claves) {
  GrabarClaves(FicheroConfiguracion(Disco, Ruta, Nombre, false, false), Nombre, Claves, Valores,
               Anadir);
}

void BorrarConfiguracion(const QString& Disco, const QString& Ruta, const QString& Nombre,
                         const QString& Clave) {
  Borrar(FicheroConfiguracion(Disco, Ruta, Nombre, true, true), Nombre, Clave, false);
}

void LeerVersion(const QString& Disco, const QString& Ruta, const QString& Programa,
                 QString& Linea) {
  Linea.clear();
  const QString fichero = FicheroVersion(Disco, Ruta, Programa);
  if (fichero.isEmpty()) return;
  const QStringList lineas = LeerLineasFichero(fichero);
  if (!lineas.isEmpty()) Linea = lineas.first();
}

int NumeroVersion(const QString& Disco, const QString& Ruta, const QString& Programa) {
  QString linea;
  LeerVersion(Disco, Ruta, Programa, linea);
  const QStringList partes = linea.split(QLatin1Char(',')).value(1).split(QLatin1Char('.'));
  auto parte = [&](int i) { return partes.value(i).toInt(); };
  if (linea.isEmpty()) return 0;
  if (partes.size() == 1) return parte(0) * 1000;
  if (partes.size() == 2) return parte(0) * 1000 + parte(1) * 100;
  return parte(0) * 1000 + parte(1) * 100 + parte(2);
}

void GrabarVersion(const QString& Disco, const QString& Ruta, const QString& Programa,
                   const QString& Linea) {
  const QString fichero = FicheroVersion(Disco, Ruta, Programa);
  if (fichero.isEmpty() || !QFileInfo::exists(fichero)) return;
  EscribirLineasFichero(fichero, {Linea}, false);
}
