"""The normal cooperative pack CUENTAS2015NORMALCOO
(install/ZIDUDU/CUENTAS/2015/NORMALCOOPERATIVA/): the on-screen pages of
its statement screens and the templates they print on, drawn after the
published normal models of the annual accounts of cooperatives. Called by
scripts/definiciones-cuentas, whose drawing helpers it uses (base)."""

import os

# The balance sheet's lines, side 1 and side 2, in the published order:
# number, caption (leading blanks kept) and whether it is a total.
ACTIVO = [
    (1, "A) ACTIVO NO CORRIENTE", True), (2, "I. Inmovilizado intangible", True), (3, "1. Desarrollo", False),
    (4, "2. Concesiones", False), (5, "3. Patentes, licencias, marcas y similares", False),
    (6, "4. Fondo de comercio", False), (7, "5. Aplicaciones informáticas", False),
    (8, "6. Otro inmovilizado intangible", False), (9, "II. Inmovilizado material", True),
    (10, "1. Terrenos y construcciones", False), (11, "2. Instalaciones técnicas y otro inmovilizado material", False),
    (12, "3. Inmovilizado en curso y anticipos", False), (13, "III. Inversiones inmobiliarias", True),
    (14, "1. Terrenos", False), (15, "2. Construcciones", False),
    (16, "IV. Inversiones en empresas del grupo y asociadas largo plazo", True),
    (17, "1. Instrumentos de patrimonio", False), (18, "2. Créditos a empresas", True), (19, "  a) Del grupo", False),
    (20, "  b) Asociadas", False), (21, "3. Valores representativos de deuda", False), (22, "4. Derivados", False),
    (23, "5. Otros activos financieros", False), (24, "6. Créditos a socios", False),
    (25, "V. Inversiones financieras a largo plazo", True), (26, "1. Instrumentos de patrimonio", False),
    (27, "2. Créditos a terceros", False), (28, "3. Valores representativos de deuda", False),
    (29, "4. Derivados", False), (30, "5. Otros activos financieros", False),
    (31, "VI. Activos por impuesto diferido", False), (32, "B) ACTIVO CORRIENTE", True),
    (33, "I. Activos no corrientes mantenidos para la venta", False), (34, "II. Existencias", True),
    (35, "1. Comerciales", False), (36, "2. Materias primas y otros aprovisionamientos", False),
    (37, "3. Productos en curso", False), (38, "4. Productos teminados", False),
    (39, "5. Subproductos, residuos y materiales recuperados", False), (40, "6. Anticipos a proveedores", False),
    (41, "III. Deudores comerciales y otras cuentas a cobrar", True),
    (42, "1. Clientes por ventas y prestaciones de servicios", False),
    (43, "2. Clientes empresas del grupo y asociadas", True), (44, "  a) Empresas del grupo", False),
    (45, "  b) Empresas asociadas", False), (46, "  c) Socios deudores", False), (47, "3. Deudores varios", False),
    (48, "4. Personal", False), (49, "5. Activos por impuesto corriente", False),
    (50, "6. Otros créditos con las Administraciones Públicas", False),
    (51, "7. Socios por desembolsos exigidos", False),
    (52, "IV. Inversiones en empresas del grupo y asociadas corto plazo", True),
    (53, "1. Instrumentos del patrimonio", False), (54, "2. Créditos a empresas", True),
    (55, "  a) Empresas del grupo", False), (56, "  b) Empresas asociadas", False),
    (57, "3. Valores representativos de deuda", False), (58, "4. Derivados", False),
    (59, "5. Otros activos financieros", False), (60, "6. Créditos a socios", False),
    (61, "V. Inversiones financieras a corto plazo", True), (62, "1. Instrumentos de patrimonio", False),
    (63, "2. Créditos a empresas", False), (64, "3. Valores representativos de deuda", False),
    (65, "4. Derivados", False), (66, "5. Otros activos financieros", False),
    (67, "VI. Periodificaciones a corto plazo", False),
    (68, "VII. Efectivo y otros activos líquidos equivalentes", True), (69, "1. Tesorería", False),
    (70, "2. Otros activos líquidos equivalentes", False), (71, "TOTAL ACTIVO (A + B)", True),
]

PASIVO = [
    (1, "A) PATRIMONIO NETO", True), (2, "A-1) Fondos propios", True), (3, "I. Capital", True),
    (4, "1. Capital cooperativo suscrito", False), (5, "2. (Capital cooperativo no exigido)", False),
    (6, "II. Reservas", True), (7, "1. Fondo de Reserva Obligatorio", False),
    (8, "2. Fondo de Reembolso o Actualización", False), (9, "3. Fondo de Reserva Voluntario", False),
    (10, "4. Reservas estatutarias", False), (11, "5. Otras reservas", False),
    (12, "III. Resultados de ejercicios anteriores", True), (13, "1. Remanente", False),
    (14, "2. (Resultados negativos de ejercicios anteriores)", False),
    (15, "IV. Otras aportaciones de socios", False), (16, "V. Resultado de la cooperativa", False),
    (17, "VI. (Retorno cooperativo y remuneración discrecional a cuenta)", False),
    (18, "VII. Fondos capitalizados", False), (19, "VIII. Otros instrumentos de patrimonio neto", False),
    (20, "A-2) Ajustes por cambios de valor", True), (21, "I. Activos financieros disponibles para la venta", False),
    (22, "II. Operaciones de cobertura", False), (23, "III. Otros", False),
    (24, "A-3) Subvenciones, donaciones y legados recibidos", False), (25, "B) PASIVO NO CORRIENTE", True),
    (26, "I. Fondo de Educación, Formación y Promoción a largo plazo", False),
    (27, "II. Deudas especiales a largo plazo", True), (28, "1. \"Capital\" reembolsable exigible", False),
    (29, "2. Fondos especiales calificados como pasivos", False),
    (30, "3. Acreedores por fondos capitalizados a largo plazo", False),
    (31, "III. Provisiones a largo plazo", True),
    (32, "1. Obligaciones por prestaciones a largo plazo al personal", False),
    (33, "2. Actuaciones medioambientales", False), (34, "3. Provisiones por reestructuración", False),
    (35, "4. Otras provisiones", False), (36, "IV. Deudas a largo plazo", True),
    (37, "1. Obligaciones y otros valores negociables", False), (38, "2. Deudas con entidades de crédito", False),
    (39, "3. Acreedores por arrendamiento financiero", False), (40, "4. Derivados", False),
    (41, "5. Otros pasivos financieros", False),
    (42, "V. Deudas con empresas del grupo y asociadas a largo plazo", True),
    (43, "1. Deudas con empresas del grupo", False), (44, "2. Deudas con empresas asociadas", False),
    (45, "3. Deudas con socios", False), (46, "VI. Pasivos por impuesto diferido", False),
    (47, "VII. Periodificaciones a largo plazo", False), (48, "C) PASIVO CORRIENTE", True),
    (49, "I. Fondo de Educación, Formación y Promoción a corto plazo", False),
    (50, "II. Deudas especiales a corto plazo", True), (51, "1. \"Capital\" reembolsable exigible", False),
    (52, "2. Fondos especiales calificados como pasivos", False),
    (53, "3. Acreedores por fondos capitalizados a corto plazo", False),
    (54, "III. Pasivos vinculados con activos no corrientes mant. venta", False),
    (55, "IV. Provisiones a corto plazo", False), (56, "V. Deudas a corto plazo", True),
    (57, "1. Obligaciones y otros valores negociables", False), (58, "2. Deudas con entidades de crédito", False),
    (59, "3. Acreedores por arrendamiento financiero", False), (60, "4. Derivados", False),
    (61, "5. Otros pasivos financieros", False),
    (62, "VI. Deudas con empresas del grupo y asociadas a corto plazo", True),
    (63, "1. Deudas con empresas del grupo", False), (64, "2. Deudas con empresas asociadas", False),
    (65, "3. Deudas con socios", False), (66, "VII. Acreedores comerciales y otras cuentas a pagar", True),
    (67, "1. Proveedores", False), (68, "2. Proveedores, empresas del grupo y asociadas", True),
    (69, "  a) Socios proveedores", False), (70, "  b) Proveedores, empresas del grupo y asociadas", False),
    (71, "3. Acreedores varios", False), (72, "4. Personal (remuneraciones pendientes de pago)", False),
    (73, "5. Pasivos por impuesto corriente", False), (74, "6. Otras deudas con las Administraciones Públicas", False),
    (75, "7. Anticipos de clientes", False), (76, "VIII. Periodificaciones a corto plazo", False),
    (77, "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", True),
]

# The profit and loss account's 61 lines, in the published order.
PERDIDAS = [
    (1, "1. Importe neto de la cifra de negocios"), (2, "  a) Ventas"), (3, "  b) Prestaciones de servicios"),
    (4, "2. Variación de existencias de productos terminados y en curso de fabricación"),
    (5, "3. Trabajos realizados por la cooperativa con su estructura interna"), (6, "4. Aprovisionamientos"),
    (7, "  a) Consumo de mercaderías"), (8, "  b) Consumo de materias primas y otras materias consumibles"),
    (9, "  c) Consumos de existencias de socios"), (10, "  d) Trabajos realizados por otras empresas"),
    (11, "  e) Deterioro de mercaderías, materias primas y otros aprovisionamientos"),
    (12, "5. Otros ingresos de explotación"), (13, "  a) Ingresos accesorios y otros de gestión corriente"),
    (14, "  b) Subvenciones de explotación incorporadas al resultado del ejercicio"),
    (15, "  c) Ingresos por operaciones con socios"), (16, "6. Gastos de personal"),
    (17, "  a) Sueldos, salarios y asimilados"), (18, "  b) Servicios de trabajo de socios"),
    (19, "  c) Cargas sociales"), (20, "  d) Provisiones"), (21, "7. Otros gastos de explotación"),
    (22, "  a) Servicios exteriores"), (23, "  b) Tributos"),
    (24, "  c) Pérdidas, deterioro y variación de provisiones por operaciones comerciales"),
    (25, "  d) Otros gastos de gestión corriente"), (26, "8. Amortización del inmovilizado"),
    (27, "9. Imputación de subvenciones de inmovilizado no financiero y otras"), (28, "10. Excesos de provisiones"),
    (29, "11. Deterioro y resultado por enajenaciones del inmovilizado"), (30, "  a) Deterioros y pérdidas"),
    (31, "  b) Resultados por enajenaciones y otras"), (32, "12. Fondo de Educación, Formación y Promoción"),
    (33, "  a) Dotación"), (34, "  b) Subvenciones, donaciones y ayudas y sanciones"),
    (35, "A.1 RESULTADO DE EXPLOTACIÓN"), (36, "13. Ingresos financieros"),
    (37, "  a) De participantes en instrumentos de patrimonio"), (38, "    a 1) En empresas del grupo y asociadas"),
    (39, "    a 2) En terceros"), (40, "  b) De valores negociables y otros instrumentos financieros"),
    (41, "    b 1) De empresas del grupo y asociadas"), (42, "    b 2) De terceros"), (43, "    b 3) De Socios"),
    (44, "14. Gastos financieros"), (45, "  a) Por deudas con empresas del grupo y asociadas"),
    (46, "  b) Por deudas con terceros"), (47, "  c) Por actualización de provisiones"),
    (48, "  d) Intereses y retorno de aportaciones al capital social y otros fondos"),
    (49, "15. Variación de valor razonable en instrumentos financieros"), (50, "  a) Cartera de negociación y otros"),
    (51, "  b) Imputación al resultado del ejercicio por activos financieros disponibles para la venta"),
    (52, "16. Diferencias de cambio"), (53, "17. Deterioro y resultado por enajenaciones de instrumentos financieros"),
    (54, "  a) Deterioros y pérdidas"), (55, "  b) Resultados por enajenaciones y otras"),
    (56, "A.2) RESULTADO FINANCIERO"), (57, "A.3) RESULTADO ANTES DE IMPUESTOS"),
    (58, "18. Impuestos sobre beneficios"), (59, "A.4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS"),
    (60, "19. Resultado del ejercicio procedente de operaciones interrumpidas neto de impuestos"),
    (61, "A.5) RESULTADO DEL EJERCICIO"),
]


def nivel_perdidas(texto):
    """The results 0 (bold), the numbered lines 1, the lettered 2, the
    numbered sub-lines 3."""
    if texto.startswith("A."):
        return 0
    if texto.startswith("    "):
        return 3
    if texto.startswith("  "):
        return 2
    return 1


def filas_perdidas(desde, hasta, encabezados=False):
    r = []
    for n, t in PERDIDAS:
        if not desde <= n <= hasta:
            continue
        if encabezados and n == 1:
            r.append((None, "A) OPERACIONES CONTINUADAS", "", 0, True))
        if encabezados and n == 60:
            r.append((None, "B) OPERACIONES INTERRUMPIDAS", "", 0, True))
        r.append(("C%02d" % n, t.strip(), "", nivel_perdidas(t), nivel_perdidas(t) == 0))
    return r


PANTALLAS_PERDIDAS = [
    (filas_perdidas(1, 35), 960, "CUENTA DE PÉRDIDAS Y GANANCIAS NORMAL COOPERATIVAS"),
    (filas_perdidas(36, 61), 760, "CUENTA DE PÉRDIDAS Y GANANCIAS NORMAL COOPERATIVAS"),
]

IMPRESAS_PERDIDAS = [("PC1", filas_perdidas(1, 35, True)), ("PC2", filas_perdidas(36, 61, True))]

# The cash-flow statement's 68 lines: the published normal model's lines
# with the cooperatives' own (the Education Fund, the members' capital and
# the co-operative returns) in their places; the wording of those is ours.
EFECTIVO = [
    (None, "A) FLUJOS DE EFECTIVO DE LAS ACTIVIDADES DE EXPLOTACIÓN"),
    (1, "1. Resultado del ejercicio antes de impuestos"), (2, "2. Ajustes del resultado"),
    (3, "a) Amortización del inmovilizado (+)"), (4, "b) Correcciones valorativas por deterioro (+/-)"),
    (5, "c) Variación de provisiones (+/-)"), (6, "d) Imputación de subvenciones (-)"),
    (7, "e) Resultados por bajas y enajenaciones del inmovilizado (+/-)"),
    (8, "f) Resultados por bajas y enajenaciones de instrumentos financieros (+/-)"),
    (9, "g) Ingresos financieros (-)"), (10, "h) Gastos financieros (+)"), (11, "i) Diferencias de cambio (+/-)"),
    (12, "j) Variación de valor razonable en instrumentos financieros (+/-)"),
    (13, "k) Dotación al Fondo de Educación, Formación y Promoción (+)"), (14, "l) Otros ingresos y gastos (-/+)"),
    (15, "3. Cambios en el capital corriente"), (16, "a) Existencias (+/-)"),
    (17, "b) Deudores y otras cuentas a cobrar (+/-)"), (18, "c) Otros activos corrientes (+/-)"),
    (19, "d) Acreedores y otras cuentas a pagar (+/-)"), (20, "e) Otros pasivos corrientes (+/-)"),
    (21, "f) Otros activos y pasivos no corrientes (+/-)"),
    (22, "4. Otros flujos de efectivo de las actividades de explotación"), (23, "a) Pagos de intereses (-)"),
    (24, "b) Cobros de dividendos (+)"), (25, "c) Cobros de intereses (+)"),
    (26, "d) Cobros (pagos) por impuesto sobre beneficios (+/-)"), (27, "e) Otros pagos (cobros) (-/+)"),
    (28, "5. Flujos de efectivo de las actividades de explotación (1 + 2 + 3 + 4)"),
    (None, "B) FLUJOS DE EFECTIVO DE LAS ACTIVIDADES DE INVERSIÓN"),
    (29, "6. Pagos por inversiones (-)"), (30, "a) Empresas del grupo y asociadas"),
    (31, "b) Inmovilizado intangible"), (32, "c) Inmovilizado material"), (33, "d) Inversiones inmobiliarias"),
    (34, "e) Otros activos financieros"), (35, "f) Activos no corrientes mantenidos para venta"),
    (36, "g) Otros activos"), (37, "7. Cobros por desinversiones (+)"), (38, "a) Empresas del grupo y asociadas"),
    (39, "b) Inmovilizado intangible"), (40, "c) Inmovilizado material"), (41, "d) Inversiones inmobiliarias"),
    (42, "e) Otros activos financieros"), (43, "f) Activos no corrientes mantenidos para venta"),
    (44, "g) Otros activos"), (45, "8. Flujos de efectivo de las actividades de inversión (7 - 6)"),
    (None, "C) FLUJOS DE EFECTIVO DE LAS ACTIVIDADES DE FINANCIACIÓN"),
    (46, "9. Cobros y pagos por instrumentos de patrimonio"), (47, "a) Aportaciones de los socios al capital (+)"),
    (48, "b) Reembolso de aportaciones al capital (-)"), (49, "c) Subvenciones, donaciones y legados recibidos (+)"),
    (50, "10. Cobros y pagos por instrumentos de pasivo financiero"), (51, "a) Emisión"),
    (52, "1. Obligaciones y otros valores negociables (+)"), (53, "2. Deudas con entidades de crédito (+)"),
    (54, "3. Deudas con empresas del grupo y asociadas (+)"), (55, "4. Otras deudas (+)"),
    (56, "b) Devolución y amortización de"), (57, "1. Obligaciones y otros valores negociables (-)"),
    (58, "2. Deudas con entidades de crédito (-)"), (59, "3. Deudas con empresas del grupo y asociadas (-)"),
    (60, "4. Otras deudas (-)"),
    (61, "11. Pagos por retornos y remuneraciones de otros instrumentos de patrimonio"),
    (62, "a) Retornos cooperativos (-)"), (63, "b) Remuneración de otros instrumentos de patrimonio (-)"),
    (64, "12. Flujos de efectivo de las actividades de financiación (9 + 10 + 11)"),
    (65, "D) Efecto de las variaciones de los tipos de cambio"),
    (66, "E) AUMENTO/DISMINUCIÓN NETA DEL EFECTIVO O EQUIVALENTES (5 + 8 + 12 + D)"),
    (67, "Efectivo o equivalentes al comienzo del ejercicio"), (68, "Efectivo o equivalentes al final del ejercicio"),
]


def nivel_efectivo(n, texto):
    if n is None or texto.startswith(("D)", "E)")):
        return 0
    if texto[0].isdigit() and n in (52, 53, 54, 55, 57, 58, 59, 60):
        return 3
    if texto[0].isdigit():
        return 1
    if texto[1] == ")":
        return 2
    return 1


def filas_efectivo(desde, hasta, encabezados=False):
    r = []
    for i, (n, t) in enumerate(EFECTIVO):
        siguiente = next((x for x, _ in EFECTIVO[i + 1:] if x is not None), None)
        if n is None:
            if encabezados and siguiente is not None and desde <= siguiente <= hasta:
                r.append((None, t, "", 0, True))
            continue
        if desde <= n <= hasta:
            r.append(("C%02d" % n, t, "", nivel_efectivo(n, t), nivel_efectivo(n, t) == 0))
    return r


PANTALLAS_EFECTIVO = [
    (filas_efectivo(1, 28), 755, "ESTADO DE FLUJOS DE EFECTIVO NORMAL COOPERATIVAS"),
    (filas_efectivo(29, 45), 750, "ESTADO DE FLUJOS DE EFECTIVO NORMAL COOPERATIVAS"),
    (filas_efectivo(46, 68), 750, "ESTADO DE FLUJOS DE EFECTIVO NORMAL COOPERATIVAS"),
]

IMPRESAS_EFECTIVO = [("FC1", filas_efectivo(1, 28, True)), ("FC2", filas_efectivo(29, 45, True)),
                     ("FC3", filas_efectivo(46, 68, True))]

# The total statement of changes in equity: its 27 rows (with the year
# each caption names, as an EtiAno item) and 12 columns.
PATRIMONIO_FILAS = [
    (1, "A) SALDO FINAL EJERCICIO", "EtiAno1"), (2, "I. Ajustes por cambios de criterio", "EtiAno2"),
    (3, "II. Ajustes por errores", "EtiAno3"), (4, "B) SALDO AJUSTADO, INICIO DEL EJERCICIO", "EtiAno4"),
    (5, "I. Total ingresos y gastos reconocidos", None), (6, "II. Operaciones con socios", None),
    (7, "1. Aumentos de capital", None), (8, "2. (-) Reducciones de capital", None),
    (9, "3. Conversión de pasivos financieros en patrimonio neto", None),
    (10, "4. (-) Distribución de retornos y remuneraciones discrecionales", None),
    (11, "5. Incremento de patrimonio neto por combinación de negocios", None),
    (12, "6. Otras operaciones con socios", None), (13, "III. Otras variaciones del patrimonio neto", None),
    (14, "C) SALDO, FINAL DEL EJERCICIO", "EtiAno5"), (15, "I. Ajustes por cambios de criterio", "EtiAno6"),
    (16, "II. Ajustes por errores", "EtiAno7"), (17, "D) SALDO AJUSTADO, INICIO DEL EJERCICIO", "EtiAno8"),
    (18, "I. Total ingresos y gastos reconocidos", None), (19, "II. Operaciones con socios", None),
    (20, "1. Aumentos de capital", None), (21, "2. (-) Reducciones de capital", None),
    (22, "3. Conversión de pasivos financieros en patrimonio neto", None),
    (23, "4. (-) Distribución de retornos y remuneraciones discrecionales", None),
    (24, "5. Incremento de patrimonio neto por combinación de negocios", None),
    (25, "6. Otras operaciones con socios", None), (26, "III. Otras variaciones del patrimonio neto", None),
    (27, "E) SALDO, FINAL DEL EJERCICIO", "EtiAno9"),
]

PATRIMONIO_COLUMNAS = ["Capital suscrito", "(Capital no exigido)", "Reservas", "Resultados de ejercicios anteriores",
                       "Otras aportaciones de socios", "Resultado del ejercicio",
                       "(Retorno cooperativo y remuneración a cuenta)", "Fondos capitalizados",
                       "Otros instrumentos de patrimonio", "Ajustes por cambios de valor",
                       "Subvenciones, donaciones y legados", "TOTAL"]


def plantilla_rejilla(base, nombre, titulo, codigo, filas, columnas):
    """A statement of changes in equity on one template page: a column
    heading row, then each row's caption (with its year item) and one memo
    "EtiCas" + row + column per box, two digits each."""
    p = base.Pagina("Pagina1")
    base.cabecera(p, titulo, codigo)
    x0, ancho_rotulo = base.MARGEN, 46.0
    ancho = (base.ANCHO - ancho_rotulo) / len(columnas)
    alto_cabeza = 16
    p.rect(x0, p.y, ancho_rotulo + len(columnas) * ancho, alto_cabeza, 1, "#d9d9d9")
    for c, texto in enumerate(columnas):
        x = x0 + ancho_rotulo + c * ancho
        p.rect(x, p.y, ancho, alto_cabeza)
        p.rotulo(x + 0.3, p.y + 0.5, ancho - 0.6, alto_cabeza - 1, texto, 4.5, True, "centro")
    p.y += alto_cabeza
    alto = min(6.4, (258.0 - p.y) / len(filas))
    for fila, texto, ano in filas:
        negrita = texto[1] == ")"
        p.rect(x0, p.y, ancho_rotulo, alto)
        p.rotulo(x0 + (1 if negrita else 3), p.y + 0.8, ancho_rotulo - (10 if ano else 4), alto - 1, texto, 4.5, negrita)
        if ano:
            p.texto(ano, x0 + ancho_rotulo - 9, p.y, 8.5, alto, "derecha", 5, negrita)
        for c in range(1, len(columnas) + 1):
            x = x0 + ancho_rotulo + (c - 1) * ancho
            p.rect(x, p.y, ancho, alto)
            p.texto("EtiCas%02d%02d" % (fila, c), x + 0.3, p.y, ancho - 0.6, alto, "derecha", 4.5, negrita)
        p.y += alto
    return (nombre, [p])


def plantilla_patrimonio(base):
    return plantilla_rejilla(base, "ECPN_B_NORMAL", "ESTADO TOTAL DE CAMBIOS EN EL PATRIMONIO NETO NORMAL COOPERATIVAS",
                             "PNC", PATRIMONIO_FILAS, PATRIMONIO_COLUMNAS)


# The statement of recognised income and expense (the first part of the
# statement of changes in equity), in the published order: line (None for a
# heading), caption, level and bold; the screen's top of each line's boxes.
INGRESOS_GASTOS = [
    (1, "A) Resultado de la cuenta de pérdidas y ganancias", 0, True),
    (None, "Ingresos y gastos imputados directamente al patrimonio neto", 0, True),
    (2, "I. Por valoración de instrumentos financieros", 1, False),
    (3, "1. Activos financieros disponibles para la venta", 2, False),
    (4, "2. Otros ingresos/gastos", 2, False),
    (5, "II. Por coberturas de flujos de efectivo", 1, False),
    (6, "III. Subvenciones, donaciones y legados recibidos", 1, False),
    (7, "IV. Por ganancias y pérdidas actuariales y otros ajustes", 1, False),
    (8, "V. Efecto impositivo", 1, False),
    (9, "B) Total ingresos y gastos imputados directamente en el patrimonio neto (I+II+III+IV+V)", 0, True),
    (None, "Transferencias a la cuenta de pérdidas y ganancias", 0, True),
    (10, "VI. Por valoración de instrumentos financieros", 1, False),
    (11, "1. Activos financieros disponibles para la venta", 2, False),
    (12, "2. Otros ingresos/gastos", 2, False),
    (13, "VII. Por coberturas de flujos de efectivo", 1, False),
    (14, "VIII. Subvenciones, donaciones y legados recibidos", 1, False),
    (15, "IX. Efecto impositivo", 1, False),
    (16, "C) Total transferencias a la cuenta de pérdidas y ganancias (VI+VII+VIII+IX)", 0, True),
    (17, "TOTAL DE INGRESOS Y GASTOS RECONOCIDOS (A+B+C)", 0, True),
]
INGRESOS_GASTOS_ARRIBA = {1: 57, 2: 102, 3: 125, 4: 148, 5: 170, 6: 193, 7: 216, 8: 238, 9: 261, 10: 306, 11: 329,
                          12: 352, 13: 374, 14: 397, 15: 420, 16: 443, 17: 466}


def pantalla_ingresos_gastos(base, nombre, titulo, lineas, arriba, rotulos):
    """The on-screen page of a statement of recognised income and expense:
    its lines' boxes at the tops given (arriba) and its headings' captions
    at the tops of rotulos."""
    filas = [("C%02d" % n, t, "", nivel, negrita, arriba[n]) for n, t, nivel, negrita in lineas if n]
    p = base.pantalla(nombre, 750, titulo, filas, 34, 424, 546, 120, 667)
    for (_, texto, _, _), y in zip([l for l in lineas if l[0] is None], rotulos):
        p.rotulo(base.mm(10), base.mm(y + 3), base.mm(400), base.mm(base.ALTO_CASILLA - 4), texto, 6, True)
    return p


def plantilla_ingresos_gastos(base, nombre, codigo, lineas):
    p = base.Pagina("Pagina1")
    base.cabecera(p, "ESTADO DE INGRESOS Y GASTOS RECONOCIDOS", codigo)
    filas = [("C%02d" % n if n else None, t, "", nivel, negrita) for n, t, nivel, negrita in lineas]
    base.tabla(p, "", filas, ("(1)", "(2)"), 7.0)
    base.notas(p, False, 1)
    return (nombre, [p])


FUENTE = ("CUENTAS2015NORMALCOO: pages and templates drawn by this program (scripts/definiciones-cuentas and "
          "scripts/cuentas_normal_cooperativa.py) after the published normal models of the annual accounts of "
          "cooperatives (Orden EHA/3360/2010, normas sobre los aspectos contables de las sociedades "
          "cooperativas, over the Plan General de Contabilidad, Real Decreto 1514/2007, third part): their "
          "captions in the published order; frames, positions and page splits are our own. No page picture is "
          "shipped: a picture of the name the screen or the template gives, placed beside the definition, is "
          "drawn under the page.")


def nivel(texto):
    """The indent of a caption: the lettered headings and totals 0, the
    roman numerals 1, the numbered lines 2, the lettered sub-lines 3."""
    t = texto.strip()
    if texto.startswith("  "):
        return 3
    if t.startswith("TOTAL") or (len(t) > 1 and t[0] in "ABC" and t[1] in ")-"):
        return 0
    if t.split(".")[0].isdigit():
        return 2
    return 1


def filas_balance(lado, desde, hasta):
    grupo = "CA" if lado == 1 else "CP"
    lineas = ACTIVO if lado == 1 else PASIVO
    return [("%s%02d" % (grupo, n), t, "", nivel(t), nivel(t) == 0)
            for n, t, _ in lineas if desde <= n <= hasta]


# The screen's pages: (lines, height, title).
PANTALLAS_BALANCE = [
    (filas_balance(1, 1, 31), 800, "BALANCE DE SITUACIÓN NORMAL COOPERATIVAS - ACTIVO"),
    (filas_balance(1, 32, 71), 1015, "BALANCE DE SITUACIÓN NORMAL COOPERATIVAS - ACTIVO"),
    (filas_balance(2, 1, 24), 750, "BALANCE DE SITUACIÓN NORMAL COOPERATIVAS - PATRIMONIO NETO Y PASIVO"),
    (filas_balance(2, 25, 77), 1300, "BALANCE DE SITUACIÓN NORMAL COOPERATIVAS - PATRIMONIO NETO Y PASIVO"),
]

# The template's six printed pages: (page code, heading, lines).
IMPRESAS_BALANCE = [
    ("BC1.1", "ACTIVO", filas_balance(1, 1, 31)),
    ("BC1.2", "ACTIVO", filas_balance(1, 32, 71)),
    ("BC2.1", "PATRIMONIO NETO Y PASIVO", filas_balance(2, 1, 24)),
    ("BC2.2", "PATRIMONIO NETO Y PASIVO", filas_balance(2, 25, 47)),
    ("BC2.3", "PATRIMONIO NETO Y PASIVO", filas_balance(2, 48, 65)),
    ("BC2.4", "PATRIMONIO NETO Y PASIVO", filas_balance(2, 66, 77)),
]


def pantallas(base, nombre, paginas, x_ac, x_an, x_no, ancho, arriba=55, paso=225):
    """The on-screen pages of a statement: rows paso / 10 pixels apart from
    arriba, the boxes at the screen's columns."""
    r = []
    antes = base.X_NO
    base.X_NO = x_no
    try:
        for n, (lineas, alto, titulo) in enumerate(paginas, 1):
            filas = [(c, t, codigo, niv, negrita, arriba + (paso * i + 5) // 10)
                     for i, (c, t, codigo, niv, negrita) in enumerate(lineas)]
            r.append(("%s%d" % (nombre, n), base.pantalla("%s%d" % (nombre, n), alto, titulo, filas, 34, x_ac, x_an,
                                                          ancho)))
    finally:
        base.X_NO = antes
    return r


def sufijar(pagina, n, euros):
    """The template's names of a page: the picture, the years and the
    company with "_" + page; the euros box on the pages that have it."""
    for e in pagina.elementos:
        if e["nombre"] in ("Fondo", "EtiNif", "EtiNombre1", "EtiNombre2", "EtiAno1", "EtiAno2", "EtiEuros"):
            e["nombre"] = "%s_%d" % (e["nombre"], n)
    if not euros:
        pagina.elementos = [e for e in pagina.elementos if not e["nombre"].startswith("EtiEuros")]


def plantilla_balance(base):
    paginas = []
    for n, (codigo, titulo, lineas) in enumerate(IMPRESAS_BALANCE, 1):
        p = base.Pagina("Pagina%d" % n)
        base.cabecera(p, "BALANCE DE SITUACIÓN NORMAL COOPERATIVAS", codigo)
        if n == 1:
            base.unidad(p)
        base.tabla(p, titulo, lineas, alto_fila=base.alto_filas(p, len(lineas)))
        base.notas(p, n == 1)
        sufijar(p, n, n == 1)
        paginas.append(p)
    return ("BALANCE_NORMAL", paginas)


def plantilla_perdidas(base):
    paginas = []
    for n, (codigo, lineas) in enumerate(IMPRESAS_PERDIDAS, 1):
        p = base.Pagina("Pagina%d" % n)
        base.cabecera(p, "CUENTA DE PÉRDIDAS Y GANANCIAS NORMAL COOPERATIVAS", codigo)
        base.tabla(p, "(DEBE) / HABER", lineas, ("(1)", "(2)"), base.alto_filas(p, len(lineas)))
        base.notas(p, False, 1)
        sufijar(p, n, False)
        paginas.append(p)
    return ("PYG_NORMAL", paginas)


def plantilla_efectivo(base):
    paginas = []
    for n, (codigo, lineas) in enumerate(IMPRESAS_EFECTIVO, 1):
        p = base.Pagina("Pagina%d" % n)
        base.cabecera(p, "ESTADO DE FLUJOS DE EFECTIVO NORMAL COOPERATIVAS", codigo)
        base.tabla(p, "", lineas, ("(1)", "(2)"), base.alto_filas(p, len(lineas)))
        base.notas(p, False, 1)
        sufijar(p, n, False)
        paginas.append(p)
    return ("EFECTIVO_NORMAL", paginas)


def generar(base):
    ruta = os.path.join(base.CUENTAS, "2015", "NORMALCOOPERATIVA")
    os.makedirs(ruta, exist_ok=True)
    ficheros = []
    for nombre, pagina in (pantallas(base, "PBALANCE_NORMAL", PANTALLAS_BALANCE, 424, 546, 667, 120) +
                           pantallas(base, "PPYG_NORMAL", PANTALLAS_PERDIDAS, 424, 546, 667, 120, 55, 240) +
                           pantallas(base, "PEFECTIVO_NORMAL", PANTALLAS_EFECTIVO, 424, 546, 667, 120, 55, 240) +
                           [("PECPN_A_NORMAL", pantalla_ingresos_gastos(
                               base, "PECPN_A_NORMAL", "ESTADO DE INGRESOS Y GASTOS RECONOCIDOS", INGRESOS_GASTOS,
                               INGRESOS_GASTOS_ARRIBA, (80, 284)))]):
        base.escribir_json_pantalla(os.path.join(ruta, nombre + ".JSON"), FUENTE, nombre, pagina)
        ficheros.append(nombre)
    for informe in (plantilla_balance(base), plantilla_perdidas(base), plantilla_efectivo(base),
                    plantilla_patrimonio(base),
                    plantilla_ingresos_gastos(base, "ECPN_A_NORMAL", "PNC1", INGRESOS_GASTOS)):
        base.escribir_json_informes(os.path.join(ruta, informe[0] + ".JSON"), FUENTE, [informe])
        ficheros.append(informe[0])
    with open(os.path.join(ruta, "SOURCES"), "w", encoding="utf-8") as f:
        f.write(FUENTE + "\n")
        f.write("Files: " + ", ".join(n + ".JSON" for n in ficheros) + "\n")
