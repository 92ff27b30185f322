#pragma once
// Values of the installation that the program has no built-in value for
// (servers, endpoints, download and FTP addresses, the mail relay, video
// links, the mail providers' SMTP hosts). They come from one file,
// "SERVICIOS.VZK" in the installation root, in the settings format; a
// missing key is empty and the feature that needs it is not available.

#include <QString>

struct TValoresConfigurados {
  QString ServerBDEstruc;                 // SERVIDORESTRUCTURA
  QString UsuarioBDEstruc;                // USUARIOESTRUCTURA
  QString PasswordBDEstruc;               // PASSWORDESTRUCTURA
  QString URLWebServer;                   // URLWEBSERVER
  QString IPDescargas;                    // IPDESCARGAS
  QString IpFtp;                          // IPFTP
  QString UserFTP;                        // USERFTP
  QString PassFTP;                        // PASSFTP
  QString UrlServicioEstructuraFicheros;  // URLSERVICIOFICHEROS
  QString UrlServicioEstructuraUtiles;    // URLSERVICIOUTILES
  QString ServidorPropio;                 // SERVIDORPROPIO
  QString PPropio;                        // PASSWORDPROPIO
  QString Videos[8];                      // VIDEO1 .. VIDEO7, VIDEO11 (index 0 .. 7)
  QString ServidorSMTPProveedor[6];       // SMTP1 .. SMTP5 (index 1 .. 5)
  // The users and hosted-access service: its host and the namespaces of
  // the service, of its data contracts and of its arrays (the defaults are
  // the conventions of the service's framework).
  QString UrlServicioUsuarios;            // URLSERVICIOUSUARIOS
  QString EspacioServicioUsuarios;        // NSSERVICIOUSUARIOS
  QString EspacioDatosUsuarios;           // NSDATOSUSUARIOS
  QString EspacioDatosAcceso;             // NSDATOSACCESO
  QString EspacioArrays;                  // NSARRAYS
  QString EspacioSerializacion;           // NSSERIALIZACION
  // The data-dictionary and utilities services: the host of their default
  // endpoints ("/ServicioFicheros.svc", "/ServicioUtiles.svc"), the service
  // namespace and the namespaces of their data contracts.
  QString UrlServiciosEstructura;         // URLSERVICIOSESTRUCTURA
  QString EspacioServicioEstructuras;     // NSSERVICIOESTRUCTURAS
  QString EspacioDatosEstructuras;        // NSDATOSESTRUCTURAS
  QString EspacioEntidadesEstructuras;    // NSENTIDADESESTRUCTURAS
  // The update service's namespace.
  QString EspacioActualizaciones;         // NSACTUALIZACIONES
  // The customer-area sites (news pages), one per brand: the program's
  // own, and the two brands' (URLAREACLIENTES, ...VELT, ...GORVANTI).
  QString UrlAreaClientes;
  QString UrlAreaClientesVelt;
  QString UrlAreaClientesGorvanti;
  // The updater: a command of this machine with its arguments, where
  // "{parametro}" stands for the program code and version offered
  // (ACTUALIZADOR). Empty: updating is not available.
  QString OrdenActualizador;
  // The read-only access code of the hosted login, kept as a password hash
  // (CODIGOLECTURASAAS). Empty: no read-only access.
  QString CodigoLecturaSaaS;
  // Seconds a web call or a file transfer may go without any data moving
  // before it is given up (TIEMPOESPERARED, 30 by default).
  int TiempoEsperaRed = 30;
  // Seconds the customer-area validation waits for the update service
  // (TIEMPOESPERAVALIDACION, 200 by default).
  int TiempoEsperaValidacion = 200;
  // The PDF toolkit's command (ORDENQPDF, "qpdf" by default).
  QString OrdenQpdf;
  // The word processor run headless for conversions (ORDENSOFFICE,
  // "soffice" by default; LibreOffice, when installed).
  QString OrdenSoffice;
  // The program that opens a word-processing document for editing, with
  // "{fichero}" standing for the document (EDITORDOCUMENTOS). Empty: the
  // templates cannot be edited from the program.
  QString OrdenEditorDocumentos;
  // The tax agency's hosts by role: its home page, the filing services,
  // the electronic office, the services of 2010 and the Modelo 390 filing
  // (AEATINICIO, AEATSERVICIOS, AEATSEDE, AEAT2010, AEAT390).
  QString HostAEATInicio;
  QString HostAEATServicios;
  QString HostAEATSede;
  QString HostAEAT2010;
  QString HostAEAT390;
  // The tax id of the software's developer, nine characters, written in
  // the identification block of the agency's pre-filing records
  // (NIFDESARROLLADOR). Empty: those files are refused by the agency.
  QString NIFDesarrollador;
  // The tax agency's printing module and per-model generators: each a
  // command of this machine with its fixed arguments, where "{carpeta}",
  // "{modelo}", "{anio}" and "{programa}" stand for the module's folder,
  // the model, the folder year and the program name of the oldest designs
  // (MODULOIMPRESIONAEAT, GENERADORAEAT; a key with the year after it,
  // GENERADORAEAT2010, takes the place of the general one for that year).
  // Empty: the module is not available.
  QString OrdenModuloImpresionAEAT;
  QString OrdenGeneradorAEAT;
  // Seconds a module may run, flag file included (ESPERAMAXIMAAEAT, 300 by
  // default).
  int EsperaMaximaAEAT = 300;
};

// The values of the installation whose disk and root are given.
TValoresConfigurados LeerValoresConfigurados(const QString& Disco, const QString& Ruta);

// One value of the installation's settings file by its key; empty when
// absent.
QString LeerValorConfigurado(const QString& Disco, const QString& Ruta, const QString& Clave);
