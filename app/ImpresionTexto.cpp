#include "app/ImpresionTexto.h"

#include <QSaveFile>
#include <memory>

#include "app/Aplicacion.h"
#include "common/CodigosPagina.h"
#include "common/Errores.h"
#include "common/ProgramasExternos.h"
#include "data/Configuracion.h"
#include "platform/win/InformacionSistema.h"
#include "platform/win/Rutas.h"

namespace {

// The letters and signs of Spanish text as the printers' DOS character set
// holds them (the characters of those byte values in Windows-1252); á and é
// and the capitals with accent lose it.
struct TSustitucion {
  char16_t Caracter;
  char16_t Escrito;
};
constexpr TSustitucion kSustituciones[] = {
    {u'á', u'a'},    {u'é', u'e'},    {u'í', 0x00A1}, {u'ó', 0x00A2}, {u'ú', 0x00A3},
    {u'ñ', 0x00A4},  {u'Á', u'A'},    {u'É', u'E'},   {u'Í', u'I'},   {u'Ó', u'O'},
    {u'Ú', u'U'},    {u'Ñ', 0x00A5},  {u'ª', 0x00A6}, {u'º', 0x00A7}, {u'Ü', u'U'},
    {u'ü', u'u'},    {u'¿', 0x00A8},  {u'¡', u'!'},   {u'«', 0x00AE}, {u'»', 0x00AF},
};

struct TDocumento {
  std::unique_ptr<QSaveFile> Fichero;
  QString Linea;
  int NoEscritos = 0;
};

TDocumento& documento() {
  static TDocumento d;
  return d;
}

QString ordenImpresion() {
  QString orden;
  LeerConfiguracionActual(QStringLiteral("CONFIG"), QStringLiteral("IMPRESIONTEXTO"), orden);
  if (orden.trimmed().isEmpty()) orden = QStringLiteral("lp -d {impresora} -o raw {fichero}");
  return orden;
}

void colocar(QString& linea, int columna) {
  if (linea.size() < columna) linea.append(QString(columna - linea.size(), QLatin1Char(' ')));
}

}  // namespace

QString FicheroImpresionTexto() {
  const TAplicacion* a = ObtenerAplicacion();
  return RutaPlataforma(a->DiscoLocal + a->RutaRaiz + QStringLiteral("\\TEMP.TXT"));
}

QByteArray BytesLineaImpresion(const QString& Linea, int* NoEscritos) {
  QString texto = Linea;
  for (QChar& c : texto) {
    for (const TSustitucion& s : kSustituciones) {
      if (c.unicode() == s.Caracter) {
        c = QChar(s.Escrito);
        break;
      }
    }
  }
  QByteArray bytes = CodificarTexto(texto, TCodigoPagina::Windows1252, NoEscritos);
  bytes.append("\r\n");
  return bytes;
}

void AbrirImpresionTexto() {
  TDocumento& d = documento();
  d.Fichero.reset();
  d.Linea.clear();
  d.NoEscritos = 0;
  const QString ruta = FicheroImpresionTexto();
  auto fichero = std::make_unique<QSaveFile>(ruta);
  fichero->setDirectWriteFallback(false);
  if (!fichero->open(QIODevice::WriteOnly))
    throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + ruta);
  d.Fichero = std::move(fichero);
}

void PonerTextoImpresion(int Columna, const QString& Texto) {
  QString& linea = documento().Linea;
  colocar(linea, Columna);
  linea.append(Texto);
}

void PonerTextoDerechaImpresion(int Columna, const QString& Texto, int Anchura) {
  QString& linea = documento().Linea;
  colocar(linea, Columna);
  linea.append(Texto.rightJustified(Anchura, QLatin1Char(' ')));
}

void EscribirLineaImpresion() {
  TDocumento& d = documento();
  if (!d.Fichero) AbrirImpresionTexto();
  int perdidos = 0;
  const QByteArray bytes = BytesLineaImpresion(d.Linea, &perdidos);
  d.NoEscritos += perdidos;
  d.Linea.clear();
  if (d.Fichero->write(bytes) != bytes.size())
    throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + d.Fichero->fileName());
}

void EnviarImpresionTexto(int Impresora) {
  QString error;
  EnviarImpresionTextoComprobado(Impresora, error);
}

bool EnviarImpresionTextoComprobado(int Impresora, QString& Error) {
  TDocumento& d = documento();
  const TAplicacion* a = ObtenerAplicacion();
  QString nombre;
  if (a->InformacionSistema) {
    const QStringList impresoras = a->InformacionSistema->Impresoras();
    if (Impresora >= 0 && Impresora < impresoras.size()) nombre = impresoras[Impresora];
  }
  const int cero = nombre.indexOf(QChar(0));
  if (cero >= 0) nombre.truncate(cero);

  const QString ruta = FicheroImpresionTexto();
  if (d.Fichero) {
    std::unique_ptr<QSaveFile> fichero = std::move(d.Fichero);
    // The flush is checked before the rename, so a full disk never leaves a
    // short file in the old one's place.
    if (!fichero->flush() || fichero->error() != QFileDevice::NoError || !fichero->commit())
      throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + ruta);
  }
  if (nombre.isEmpty()) {
    Error = QStringLiteral("La impresora matricial no está instalada");
    return false;
  }
  if (!QFile::exists(ruta)) {
    Error = QStringLiteral("No se puede leer el fichero ") + ruta;
    return false;
  }

  QStringList argumentos =
      ArgumentosDeOrden(ordenImpresion(), {QStringLiteral("impresora"), QStringLiteral("fichero")},
                        {nombre, ruta});
  if (argumentos.isEmpty()) {
    Error = QStringLiteral("No está definida la orden de impresión de texto");
    return false;
  }
  const QString programa = argumentos.takeFirst();
  if (EjecutarProgramaExterno(programa, argumentos) != 0) {
    Error = QStringLiteral("No se ha podido imprimir en la impresora ") + nombre;
    return false;
  }
  return true;
}

QString LineaImpresion() { return documento().Linea; }

int CaracteresNoImpresos() { return documento().NoEscritos; }
