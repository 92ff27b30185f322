"""The abbreviated and PYME cooperative packs of 2015, CUENTAS2015ABREVIADO
(install/ZIDUDU/CUENTAS/2015/ABREVIADOCOOPERATIVA/) and CUENTAS2015PYMECOOP
(install/ZIDUDU/CUENTAS/2015/PYMECOOPERATIVA/): the on-screen pages of the
balance-sheet and profit-and-loss screens and the templates they print
on, drawn after the published abbreviated and PYME models of the annual
accounts of cooperatives. Called by scripts/definiciones-cuentas, whose
drawing helpers it uses (base); the page helpers of the normal pack are
shared (cuentas_normal_cooperativa)."""

import os

import cuentas_normal_cooperativa as normal

# The abbreviated balance sheet: (line, caption, page, top on the screen).
BALANCE_ABREVIADO = [
    ("CA01", "A) ACTIVO NO CORRIENTE", 1, 56), ("CA02", "I. Inmovilizado intangible", 1, 79),
    ("CA03", "II. Inmovilizado material", 1, 102), ("CA04", "III. Inversiones inmobiliarias", 1, 125),
    ("CA05", "IV. Inversiones en empresas del grupo y asociadas a largo plazo", 1, 148),
    ("CA06", "1. Créditos a largo plazo con socios", 1, 171), ("CA07", "2. Otras inversiones", 1, 194),
    ("CA08", "V. Inversiones financieras a largo plazo", 1, 217), ("CA09", "VI. Activos por impuesto diferido", 1, 240),
    ("CA10", "B) ACTIVO CORRIENTE", 1, 263), ("CA11", "I. Activos no corrientes mantenidos para la venta", 1, 286),
    ("CA12", "II. Existencias", 1, 309), ("CA13", "III. Deudores comerciales y otras cuentas a cobrar", 1, 332),
    ("CA14", "1. Clientes por ventas y prestaciones de servicios", 1, 355),
    ("CA15", "2. Socios por deseembolsos exigidos", 1, 378), ("CA16", "3. Socios deudores", 1, 401),
    ("CA17", "4. Otros deudores", 1, 424),
    ("CA18", "IV. Inversiones en empresas del grupo y asociadas a corto plazo", 1, 447),
    ("CA19", "1. Créditos a corto plazo con socios", 1, 470), ("CA20", "2. Otras inversiones", 1, 493),
    ("CA21", "V. Inversiones financieras a corto plazo", 1, 516), ("CA22", "VI. Periodificaciones a corto plazo", 1, 539),
    ("CA23", "VII. Efectivo y otros activos líquidos equivalentes", 1, 562), ("CA24", "TOTAL ACTIVO (A + B)", 1, 585),
    ("CP01", "A) PATRIMONIO NETO", 2, 56), ("CP02", "A-1) Fondos propios", 2, 78), ("CP03", "I. Capital", 2, 101),
    ("CP04", "1. Capital cooperativo suscrito", 2, 124), ("CP05", "2. (Capital cooperativo no exigido)", 2, 147),
    ("CP06", "II. Reservas", 2, 170), ("CP07", "1. Fondo de Reserva Obligatorio", 2, 193),
    ("CP08", "2. Fondo de Reembolso o Actualización", 2, 215), ("CP09", "3. Fondo de Reserva Voluntario", 2, 238),
    ("CP10", "4. Otras reservas", 2, 261), ("CP11", "III. Resultados de ejercicios anteriores", 2, 284),
    ("CP12", "IV. Otras aportaciones de socios", 2, 307), ("CP13", "V. Resultado de la cooperativa", 2, 330),
    ("CP14", "VI. (Retorno cooperativo y remuneración discrecional a cuenta)", 2, 353),
    ("CP15", "VII. Fondos capitalizados", 2, 375), ("CP16", "VIII. Otros instrumentos de patrimonio neto", 2, 398),
    ("CP17", "A-2) Ajustes por cambios de valor", 2, 421),
    ("CP18", "A-3) Subvenciones, donaciones y legados recibidos", 2, 444), ("CP19", "B) PASIVO NO CORRIENTE", 2, 467),
    ("CP20", "I. Fondo de Educación, Formación y Promoción a largo plazo", 2, 490),
    ("CP21", "II. Deudas a largo plazo", 2, 513), ("CP22", "1. \"Capital\" reembolsable exigible", 2, 535),
    ("CP23", "2. Fondos especiales calificados como pasivos", 2, 558),
    ("CP24", "3. Acreedores por fondos capitalizados", 2, 581), ("CP25", "III. Provisiones a largo plazo", 2, 604),
    ("CP26", "IV. Deudas a largo plazo", 2, 627), ("CP27", "1. Deudas con entidades de crédito", 2, 650),
    ("CP28", "2. Acreedores por arrendimiento financiero", 2, 673), ("CP29", "3. Otras deudas a largo plazo", 2, 695),
    ("CP30", "V. Deudas en empresas del grupo y asociadas a largo plazo", 2, 718),
    ("CP31", "1. Deudas con empresas del grupo", 2, 741), ("CP32", "2. Deudas con empresas asociadas", 2, 764),
    ("CP33", "3. Deudas con socios", 2, 787), ("CP34", "VI. Pasivos por impuesto diferido", 2, 810),
    ("CP35", "VII. Periodificaciones a largo plazo", 2, 833), ("CP36", "C) PASIVO CORRIENTE", 3, 56),
    ("CP37", "I. Fondo de Educación, Formación y Promoción a corto plazo", 3, 78),
    ("CP38", "II. Dedudas con características especiales a corto plazo", 3, 101),
    ("CP39", "1. \"Capital\" reembolsable exigible", 3, 124),
    ("CP40", "2. Fondos especiales calificados como pasivos", 3, 147),
    ("CP41", "3. Acreedores por fondos capitalizados a corto plazo", 3, 169),
    ("CP42", "III. Pasivos vinculados con activos corrientes mant. venta", 3, 192),
    ("CP43", "IV. Provisiones a corto plazo", 3, 215), ("CP44", "V. Deudas a corto plazo", 3, 238),
    ("CP45", "1. Deudas con entidades de crédito", 3, 260), ("CP46", "2. Acreedores por arrendimiento financiero", 3, 283),
    ("CP47", "3. Otras deudas a corto plazo", 3, 306),
    ("CP48", "VI. Deudas en empresas del grupo y asociadas a corto plazo", 3, 329),
    ("CP49", "1. Deudas con empresas del grupo", 3, 351), ("CP50", "2. Deudas con empresas asociadas", 3, 374),
    ("CP51", "3. Deudas con socios", 3, 397), ("CP52", "VII. Acreedores comerciales y otras cuentas a pagar", 3, 420),
    ("CP53", "1. Socios proveedores", 3, 442), ("CP54", "2. Proveedores", 3, 465), ("CP55", "3. Otros acreedores", 3, 488),
    ("CP56", "VIII. Periodificaciones a corto plazo", 3, 511),
    ("CP57", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", 3, 534),
]

BALANCE_PYME = [
    ("CA01", "A) ACTIVO NO CORRIENTE", 1, 56), ("CA02", "I. Inmovilizado intangible", 1, 79),
    ("CA03", "II. Inmovilizado material", 1, 102), ("CA04", "III. Inversiones inmobiliarias", 1, 125),
    ("CA05", "IV. Inversiones en empresas del grupo y asociadas largo plazo", 1, 148),
    ("CA06", "1. Créditos a largo plazo con socios", 1, 171), ("CA07", "2. Otras inversiones", 1, 194),
    ("CA08", "V. Inversiones financieras a largo plazo", 1, 217), ("CA09", "VI. Activos por impuesto diferido", 1, 240),
    ("CA10", "B) ACTIVO CORRIENTE", 1, 263), ("CA11", "I. Existencias", 1, 286),
    ("CA12", "II. Deudores comerciales y otras cuentas a cobrar", 1, 310),
    ("CA13", "1. Clientes por ventas y prestaciones de servicios", 1, 333),
    ("CA14", "2. Socios por desembolsos exigidos", 1, 356), ("CA15", "3. Socios deudores", 1, 379),
    ("CA16", "4. Otros deudores", 1, 402),
    ("CA17", "III. Inversiones en empresas del grupo y asociadas corto plazo", 1, 425),
    ("CA18", "1. Créditos a corto plazo con socios", 1, 448), ("CA19", "2. Otras inversiones", 1, 471),
    ("CA20", "IV. Inversiones financieras a corto plazo", 1, 494), ("CA21", "V. Periodificaciones a corto plazo", 1, 517),
    ("CA22", "VI. Efectivo y otros activos líquidos equivalentes", 1, 540), ("CA23", "TOTAL ACTIVO (A + B)", 1, 564),
    ("CP01", "A) PATRIMONIO NETO", 2, 56), ("CP02", "A-1) Fondos propios", 2, 78), ("CP03", "I. Capital", 2, 101),
    ("CP04", "1. Capital cooperativo suscrito", 2, 124), ("CP05", "2. (Capital cooperativo no exigido)", 2, 147),
    ("CP06", "II. Reservas", 2, 170), ("CP07", "1. Fondo de Reserva Obligatorio", 2, 193),
    ("CP08", "2. Fondo de Reembolso o Actualización", 2, 216), ("CP09", "3. Fondo de Reserva Voluntario", 2, 239),
    ("CP10", "4. Otras reservas", 2, 261), ("CP11", "III. Resultados de ejercicios anteriores", 2, 284),
    ("CP12", "IV. Otras aportaciones de socios", 2, 307), ("CP13", "V. Resultado de la cooperativa", 2, 330),
    ("CP14", "VI. Retorno cooperativo y remuneración a cuenta", 2, 353), ("CP15", "VII. Fondos capitalizados", 2, 376),
    ("CP16", "VIII. Otros instrumentos de patrimonio neto", 2, 399),
    ("CP17", "A-2) Subvenciones, donaciones y legados recibidos", 2, 422), ("CP18", "B) PASIVO NO CORRIENTE", 2, 444),
    ("CP19", "I. Fondo de Educación, Formación y Promoción a largo plazo", 2, 467),
    ("CP20", "II. Deudas especiales a largo plazo", 2, 490), ("CP21", "1. \"Capital\" reembolsable exigible", 2, 513),
    ("CP22", "2. Fondos especiales calificados como pasivos", 2, 536),
    ("CP23", "3. Acreedores por fondos capitalizados a largo plazo", 2, 559),
    ("CP24", "III. Provisiones a largo plazo", 2, 582), ("CP25", "IV. Deudas a largo plazo", 2, 605),
    ("CP26", "1. Deudas con entidades de crédito", 2, 627), ("CP27", "2. Acreedores por arrendamiento financiero", 2, 650),
    ("CP28", "3. Otras deudas a largo plazo", 2, 673),
    ("CP29", "V. Deudas con empresas del grupo y asociadas a largo plazo", 2, 696),
    ("CP30", "1. Deudas con empresas del grupo", 2, 719), ("CP31", "2. Deudas con empresas asociadas", 2, 742),
    ("CP32", "3. Deudas con socios", 2, 765), ("CP33", "VI. Pasivos por impuesto diferido", 2, 788),
    ("CP34", "VII. Periodificaciones a largo plazo", 2, 811), ("CP35", "C) PASIVO CORRIENTE", 3, 56),
    ("CP36", "I. Fondo de Educación, Formación y Promoción a corto plazo", 3, 78),
    ("CP37", "II. Deudas especiales a corto plazo", 3, 101), ("CP38", "1. \"Capital\" reembolsable exigible", 3, 123),
    ("CP39", "2. Fondos especiales calificados como pasivos", 3, 146),
    ("CP40", "3. Acreedores por fondos capitalizados a corto plazo", 3, 168),
    ("CP41", "III. Pasivos vinculados con activos mantenidos venta", 3, 191),
    ("CP42", "IV. Provisiones a corto plazo", 3, 214), ("CP43", "V. Deudas a corto plazo", 3, 236),
    ("CP44", "1. Deudas con entidades de crédito", 3, 259), ("CP45", "2. Acreedores por arrendamiento financiero", 3, 281),
    ("CP46", "3. Otras deudas a corto plazo", 3, 304), ("CP47", "VI. Deudas con empresas del grupo a corto plazo", 3, 326),
    ("CP48", "1. Deudas con empresas del grupo", 3, 349), ("CP49", "2. Deudas con empresas asociadas", 3, 372),
    ("CP50", "3. Deudas con socios", 3, 394), ("CP51", "VII. Acreedores comerciales y otras cuentas a pagar", 3, 417),
    ("CP52", "1. Socios proveedores", 3, 439), ("CP53", "2. Proveedores", 3, 462), ("CP54", "3. Otros acreedores", 3, 484),
    ("CP55", "VIII. Periodificaciones a corto plazo", 3, 507),
    ("CP56", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", 3, 530),
]

# The profit and loss account, the same rows on both forms; the PYME
# form's three captions of its own.
PERDIDAS = [
    ("C01", "1. Importe neto de la cifra de negocios", 1, 56),
    ("C02", "2. Variación de existencias de productos terminados y en curso de fabricación", 1, 79),
    ("C03", "3. Trabajos realizados por la cooperativa con su estructura interna", 1, 102),
    ("C04", "4. Aprovisionamientos", 1, 125), ("C05", "  a) Consumos de existencias de socios", 1, 148),
    ("C06", "  b) Otros aprovisionamientos", 1, 172), ("C07", "5. Otros ingresos de explotación", 1, 195),
    ("C08", "  a) Ingresos por operaciones con socios", 1, 218), ("C09", "  b) Otros ingresos", 1, 241),
    ("C10", "6. Gastos de personal", 1, 264), ("C11", "  a) Servicios de trabajo de socios", 1, 288),
    ("C12", "  b) Otros gastos de personal", 1, 311), ("C13", "7. Otros gastos de explotación", 1, 334),
    ("C14", "8. Amortización del inmovilizado", 1, 357),
    ("C15", "9. Imputación de subvenciones de inmovilizado no financiero y otras", 1, 380),
    ("C16", "10. Excesos de provisiones", 1, 404),
    ("C17", "11. Deterioro y resultado por enajenaciones del inmovilizado", 1, 427),
    ("C18", "12. Fondo de Educación, Formación y Promoción", 1, 450), ("C19", "  a) Dotación", 1, 473),
    ("C20", "  b) Subvenciones, donaciones y ayudas y sanciones", 1, 497),
    ("C21", "A) RESULTADO DE EXPLOTACIÓN", 1, 520), ("C22", "13. Ingresos financieros", 1, 543),
    ("C23", "  a) De socios", 1, 566), ("C24", "  b) Otros ingresos financieros", 1, 589),
    ("C25", "14. Gastos financieros", 1, 613),
    ("C26", "  a) Intereses y retorno de aportaciones al capital social y otros fondos", 1, 636),
    ("C27", "  b) Otros gastos financieros", 1, 659),
    ("C28", "15. Variación de valor razonable en instrumentos financieros", 1, 682),
    ("C29", "16. Diferencias de cambio", 1, 705),
    ("C30", "17. Deterioro y resultado por enajenaciones de instrumentos financieros", 1, 729),
    ("C31", "B) RESULTADO FINANCIERO", 1, 752), ("C32", "C) RESULTADO ANTES DE IMPUESTOS", 1, 775),
    ("C33", "20. Impuestos sobre beneficios", 1, 798), ("C34", "D) RESULTADO DEL EJERCICIO", 1, 822),
]

PERDIDAS_PYME_TEXTOS = {"C02": "2. Variación de existencias", "C21": "A) RESULTADO DE EXPLOTACION",
                        "C33": "18. Impuesto sobre beneficios"}


def perdidas(pyme):
    return [(c, PERDIDAS_PYME_TEXTOS.get(c, t) if pyme else t, p, a) for c, t, p, a in PERDIDAS]


def nivel(texto):
    """Lettered headings, results and totals 0; roman numerals 1; numbered
    lines 2 on a balance sheet, 1 on a profit and loss; lettered sub-lines
    one deeper."""
    t = texto.strip()
    if t.startswith("TOTAL") or (len(t) > 1 and t[0] in "ABCD" and t[1] in ")-"):
        return 0
    return normal.nivel(texto)


def filas(lineas, pagina=None):
    return [(c, t.strip(), "", nivel(t), nivel(t) == 0) for c, t, p, _ in lineas if pagina in (None, p)]


FUENTE_ABREVIADO = (
    "CUENTAS2015ABREVIADO: pages and templates drawn by this program (scripts/definiciones-cuentas and "
    "scripts/cuentas_cooperativas_2015.py) after the published abbreviated models of the balance sheet and the "
    "profit and loss account of cooperatives (Orden EHA/3360/2010, normas sobre los aspectos contables de las "
    "sociedades cooperativas, over the Plan General de Contabilidad, Real Decreto 1514/2007, third part): their "
    "captions in the published order; frames, positions and page splits are our own. No page picture is shipped: "
    "a picture of the name the screen or the template gives, placed beside the definition, is drawn under the "
    "page.")

FUENTE_PYME = (
    "CUENTAS2015PYMECOOP: pages and templates drawn by this program (scripts/definiciones-cuentas and "
    "scripts/cuentas_cooperativas_2015.py) after the published PYME models of the balance sheet and the profit "
    "and loss account of cooperatives (Orden EHA/3360/2010, normas sobre los aspectos contables de las sociedades "
    "cooperativas, over the Plan General de Contabilidad de Pequeñas y Medianas Empresas, Real Decreto 1515/2007): "
    "their captions in the published order; frames, positions and page splits are our own. No page picture is "
    "shipped: a picture of the name the screen or the template gives, placed beside the definition, is drawn "
    "under the page.")

# Each pack: folder, source, the screen pages (name, height, title, lines,
# x of the current and previous columns) and the templates.
PAQUETES = [
    ("ABREVIADOCOOPERATIVA", FUENTE_ABREVIADO, "ABREVIADO", BALANCE_ABREVIADO, [750, 900, 750], perdidas(False), 885,
     (427, 548), "BALANCE DE SITUACIÓN ABREVIADO COOPERATIVAS", "CUENTA DE PÉRDIDAS Y GANANCIAS ABREVIADA COOPERATIVAS",
     ("BCA1", "BCA2.1", "BCA2.2"), "PCA"),
    ("PYMECOOPERATIVA", FUENTE_PYME, "PYME", BALANCE_PYME, [750, 875, 750], perdidas(True), 890, (426, 547),
     "BALANCE DE SITUACIÓN PYMES COOPERATIVAS", "CUENTA DE PÉRDIDAS Y GANANCIAS PYMES COOPERATIVAS",
     ("BCP1", "BCP2.1", "BCP2.2"), "PCP"),
]

CABEZAS_BALANCE = ["ACTIVO", "PATRIMONIO NETO Y PASIVO", "PATRIMONIO NETO Y PASIVO"]


def plantilla_balance(base, nombre, titulo, codigos, lineas):
    paginas = []
    for n in (1, 2, 3):
        p = base.Pagina("Pagina%d" % n)
        base.cabecera(p, titulo, codigos[n - 1])
        base.unidad(p)
        f = filas(lineas, n)
        base.tabla(p, CABEZAS_BALANCE[n - 1], f, alto_fila=base.alto_filas(p, len(f)))
        base.notas(p, True)
        normal.sufijar(p, n, True)
        paginas.append(p)
    return (nombre, paginas)


def plantilla_perdidas(base, nombre, titulo, codigo, lineas):
    p = base.Pagina("Pagina1")
    base.cabecera(p, titulo, codigo)
    f = filas(lineas)
    base.tabla(p, "(DEBE) / HABER", f, ("(1)", "(2)"), base.alto_filas(p, len(f)))
    base.notas(p, False, 1)
    return (nombre, [p])


def pantallas(base, forma, balance, altos, lineas_perdidas, alto_perdidas, x_perdidas, titulo_balance,
              titulo_perdidas):
    r = []
    for n in (1, 2, 3):
        f = [(c, t, codigo, niv, neg, a) for (c, t, codigo, niv, neg), (_, _, _, a) in
             zip(filas(balance, n), [x for x in balance if x[2] == n])]
        nombre = "PBALANCE_%s%d" % (forma, n)
        r.append((nombre, base.pantalla(nombre, altos[n - 1], titulo_balance + " - " + CABEZAS_BALANCE[n - 1], f, 34,
                                        425, 547, 120)))
    f = [(c, t, codigo, niv, neg, a) for (c, t, codigo, niv, neg), (_, _, _, a) in
         zip(filas(lineas_perdidas), lineas_perdidas)]
    nombre = "PPYG_%s1" % forma
    r.append((nombre, base.pantalla(nombre, alto_perdidas, titulo_perdidas, f, 34, x_perdidas[0], x_perdidas[1],
                                    120)))
    return r


def generar(base):
    for (carpeta, fuente, forma, balance, altos, lineas_perdidas, alto_perdidas, x_perdidas, titulo_balance,
         titulo_perdidas, codigos_balance, codigo_perdidas) in PAQUETES:
        ruta = os.path.join(base.CUENTAS, "2015", carpeta)
        os.makedirs(ruta, exist_ok=True)
        ficheros = []
        for nombre, pagina in pantallas(base, forma, balance, altos, lineas_perdidas, alto_perdidas, x_perdidas,
                                        titulo_balance, titulo_perdidas):
            base.escribir_json_pantalla(os.path.join(ruta, nombre + ".JSON"), fuente, nombre, pagina)
            ficheros.append(nombre)
        for informe in (plantilla_balance(base, "BALANCE_" + forma, titulo_balance, codigos_balance, balance),
                        plantilla_perdidas(base, "PYG_" + forma, titulo_perdidas, codigo_perdidas, lineas_perdidas)):
            base.escribir_json_informes(os.path.join(ruta, informe[0] + ".JSON"), fuente, [informe])
            ficheros.append(informe[0])
        with open(os.path.join(ruta, "SOURCES"), "w", encoding="utf-8") as f:
            f.write(fuente + "\n")
            f.write("Files: " + ", ".join(n + ".JSON" for n in ficheros) + "\n")
