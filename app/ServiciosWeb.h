#pragma once
// The two web services the application object reads: the data dictionary
// (file, field, option and menu catalogues of the hosted programs) and the
// utilities service (system reference tables). Only their interfaces and
// records live here; a client is obtained through a factory that the
// program (or a test) installs. Errors of a service reach the caller.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace Diccionario {
// A file of the file catalogue.
struct Fichero {
  int Codigo = 0;
  QString Nombre;
  QString Visualizar;
  QString EsMaestro;
  QString Temporal;
  QString Quirvo;
  QString Titulo;
  QString EsDetalle;
  int CodigoFicheroMaestro = 0;
  int CodigoModulo = 0;
  QString Programa;
};

// A column of the field catalogue.
struct Campo {
  int Fichero = 0;
  int Orden = 0;
  QString NombreCampo;
  QString Nombre;
  QString Etiqueta;
  QString Ayuda;
  QString Busqueda;
  int Tipo = 0;
  int Longitud = 0;
  QString EsRelacionado;
  int FicheroEnlazado = 0;
  QString Campo1Enlace;
  QString Campo2Enlace;
  QString EsClave;
  QString Caracteres;
  QString Version;
  int CodigoModulo = 0;
  QString Programa;
};
}  // namespace Diccionario

// An option table: OPC1 to OPC24 kept by index (Opc[0] is OPC1).
struct OpcionWeb {
  int Codigo = 0;
  QList<QString> Opc = QList<QString>(24);
  QString Programa;
  int Version = 0;
  // The property "OPC" + j (j from 1 to 24); empty for another name.
  QString Propiedad(const QString& Nombre) const;
};

// A menu option of a hosted program.
struct MenuWeb {
  int Codigo = 0;
  int NivelMenu = 0;
  QString Nombre;
  QString NombreMenu;
  int NumeroPrograma = 0;
  QString TituloVentana;
  int CodigoRapidoDefecto = 0;
  int GraficoDefecto = 0;
  int BotonClave = 0;
  int NumeroGrafico = 0;
  QString TituloFavorito;
  int BotonPequeno = 0;
  QString Programa;
  int Version = 0;
};

class IServicioFicheros {
 public:
  virtual ~IServicioFicheros() = default;
  virtual QList<Diccionario::Fichero> GetFicheros(int programa) = 0;
  virtual QList<Diccionario::Campo> GetCamposByPrograma(int programa) = 0;
  virtual QList<OpcionWeb> GetOpcionesWeb(int programa, int version) = 0;
  virtual QList<MenuWeb> GetMenusWeb(int programa, int version) = 0;
};

// A row of a reference table: column name to value (amounts as decimal
// text with "." as the point).
using RegistroUtiles = QVariantMap;

class IServicioUtiles {
 public:
  virtual ~IServicioUtiles() = default;
  virtual QList<RegistroUtiles> GetContratos() = 0;
  virtual QList<RegistroUtiles> GetCodigosOcupacion() = 0;
  virtual QList<RegistroUtiles> GetDatosPartesAccidente() = 0;
  virtual QList<RegistroUtiles> GetDatosFichero909() = 0;
  virtual QList<RegistroUtiles> GetTablasCNAE() = 0;
  virtual QList<RegistroUtiles> GetDatosAnuales(int ano) = 0;
  virtual QList<RegistroUtiles> GetDatosContables() = 0;
  virtual QList<RegistroUtiles> GetDatosEstimaciones() = 0;
  virtual QList<RegistroUtiles> GetDatosFichero911() = 0;
  virtual QList<RegistroUtiles> GetDatosFichero912() = 0;
  virtual QList<RegistroUtiles> GetDatosFichero913() = 0;
  virtual QList<RegistroUtiles> GetDatosFichero914() = 0;
  virtual QList<RegistroUtiles> GetDatosActividades() = 0;
  virtual QList<RegistroUtiles> GetDatosActividadesByTipoActividad(int tipoActividad, int mod) = 0;
  virtual QList<RegistroUtiles> GetDatosFichero919() = 0;
  virtual QList<RegistroUtiles> GetTiposDeVia() = 0;
  virtual QList<RegistroUtiles> GetDatosFichero923(const QString& idPrograma, int tipo, int ano) = 0;
  // The download package of a code: Codigo, NombreZip, Ruta,
  // NumeroFicheros and Ficheros (the names joined by ","); none when the
  // service does not know it.
  virtual QList<RegistroUtiles> GetDatoDescargas(const QString& codigo) {
    (void)codigo;
    return {};
  }
};

using TFabricaServicioFicheros =
    std::function<std::shared_ptr<IServicioFicheros>(bool UsarWSDL, const QString& Direccion)>;
using TFabricaServicioUtiles =
    std::function<std::shared_ptr<IServicioUtiles>(bool UsarWSDL, const QString& Direccion)>;

// Installs the clients' factories (an empty one removes it).
void EstablecerServicioFicheros(TFabricaServicioFicheros Fabrica);
void EstablecerServicioUtiles(TFabricaServicioUtiles Fabrica);

// The client at the address. With no factory installed, or an empty
// address, raises ErrorPrograma: the service is not available.
std::shared_ptr<IServicioFicheros> ObtenerServicioFicheros(bool UsarWSDL, const QString& Direccion);
std::shared_ptr<IServicioUtiles> ObtenerServicioUtiles(bool UsarWSDL, const QString& Direccion);
